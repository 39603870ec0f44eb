#include "features/club/SelectMan.h"

#include <algorithm>

#include "features/club/ClubData.h"
#include "features/club/DateMan.h"
#include "ui/Celebration.h"

namespace glimmora::club {
namespace {

constexpr const char* ART = "club/card";
constexpr double CARD_DROP = 10;
constexpr auto FADE_TIME = 200ms;

}  // namespace

SelectMan::SelectMan(Man man) : AbstractClub(ART), _man(man), _fee(ClubData::getFee(player().level())) {
    showMan(man, "smile", "cardMC.manMC");
    _card.child("profileMC").gotoAndStop(nameOf(man));
    showMarks();
    _card.text("button_ok.fee").setText(std::to_string(_fee));
    buttonOnce("cardMC.button_ok", [this] { payForDate(); });
    buttonOnce("cardMC.button_close", [this] { change(ConstantClub::CHOICE_MAN); });

    _card.alpha = 0;
    _card.y = -CARD_DROP;
    _card.tween(FADE_TIME, Ease::LINEAR).alpha(1).y(0);
    _foresight.add([man] { return DateMan::sketch(man); });
}

std::unique_ptr<Clip> SelectMan::sketch(Man man) {
    // The lobby draws all three cards ahead. Their figures are left to the card's own frame: they cost less than a
    // haunt to draw, and would crowd out too much else that is kept.
    auto card = std::make_unique<Clip>(ART);
    showPlace(*card, man);
    card->child("cardMC.profileMC").gotoAndStop(nameOf(man));
    return card;
}

void SelectMan::showMarks() {
    const int level = player().getClubLevel(_man);
    for (int i = 0; i < ClubData::TOTAL_MARK; ++i) {
        auto& mark = _card.child("mark" + std::to_string(i)).add<Clip>("club/marks#" + nameOf(_man));
        if (i < level) mark.gotoAndPlay("fill");
    }
    _card.child("efContainer").add<StarBoom>().start(std::max(1, level));
}

void SelectMan::payForDate() {
    if (!canAfford(PopupManager::STAMINA, _fee)) return setEnabled(_card.child("button_ok"), false);
    player().addStamina(-_fee);
    player().save();
    playFX(FXConstant::CLUB_DATE_SELECT);
    change(ConstantClub::DATE_MAN, _man);
}

}  // namespace glimmora::club
