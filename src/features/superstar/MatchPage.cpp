#include "features/superstar/MatchPage.h"

#include "features/superstar/OpeningPopups.h"
#include "features/superstar/StageWalking.h"

namespace glimmora::superstar {

bool MatchPage::enterCity(int city, const char* exitPage) {
    _city = city;
    _contest = SuperItemTable::getInstance().getItem(city);
    if (!_contest) {
        popups().open(texts().TITLE_ERROR(), texts().BATTLE_ERROR()).onClose(*this, [this, exitPage] {
            changePage(exitPage);
        });
    }
    return _contest != nullptr;
}

void MatchPage::foreseeOpening() {
    _opening.add(PopupIntro::sketch);
    _opening.add([] { return std::make_unique<Clip>(PopupTutorial::ART); });
    _opening.add([city = _city] { return StageWalking::sketch(city); });
}

void MatchPage::showTutorial() {
    show<PopupTutorial>([this] { showWalking(); });
    _foresight.add([city = _city] { return StageWalking::sketch(city); });
}

void MatchPage::showWalking() {
    // The two rounds bring their own scenery.
    child("hall").visible = false;
    _opening.forget();
    // The contest has begun: the day's record of it is saved, so that a death does not offer it again.
    player().save();
    show<StageWalking>(_city, *_contest).finished.connect(*this, [this](int walkingScore) {
        showCostume(walkingScore);
        sounds().playBGM(FXConstant::BGM_SUPERSTAR2);
    });
    sounds().playBGM(FXConstant::BGM_SUPERSTAR1);
    sounds().stopFX();
}

}  // namespace glimmora::superstar
