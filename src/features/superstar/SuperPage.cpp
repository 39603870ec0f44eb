/*
 * Opens the contest day in the player's next city. Each popup's action opens the next one, from
 * welcome to intro to tutorial, and the costume round later receives the walking score.
 */
#include "features/superstar/SuperPage.h"

#include <algorithm>

#include "features/superstar/OpeningPopups.h"
#include "features/superstar/StageCostume.h"
#include "model/Cities.h"

namespace glimmora::superstar {

void SuperPage::initialize(const Info& /*info*/) {
    // A level beyond the last city is held at NEWYORK.
    const int next = std::clamp<int>(player().superstarLevel(), ConfigConstant::TOKYO, ConfigConstant::NEWYORK);
    if (!enterCity(next, Constant::CHECK_EVENT)) return;
    show<PopupWelcome>([this] { showIntro(); });
    foreseeOpening();
    playFX(FXConstant::SUPERSTAR_WIN);
}

void SuperPage::showIntro() {
    show<PopupIntro>(getCityName(city()), [this] { showTutorial(); });
    // Stopped first, or the start sound would be cut off too.
    sounds().stopFX();
    playFX(FXConstant::SUPERSTAR_START);
}

void SuperPage::showCostume(int walkingScore) {
    show<StageCostume>(city(), contest(), walkingScore);
}

}  // namespace glimmora::superstar
