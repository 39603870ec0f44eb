#include "features/club/ChoiceMan.h"

#include "features/club/SelectMan.h"

namespace glimmora::club {

ChoiceMan::ChoiceMan() : AbstractClub(ART) {
    offer(CHRIS, FXConstant::CLUB_SELECT_CHRIS);
    offer(RYAN, FXConstant::CLUB_SELECT_RYAN);
    offer(JOSH, FXConstant::CLUB_SELECT_JOSH);
    buttonOnce("button_close", [this] {
        _murmur.stop();
        changePage(Constant::MISSION);
    });
    gotoAndPlay("open");
    // In the men's order, so that the card tapped is the one chosen of them. A card may be tapped as soon as the lobby
    // has opened, and its haunt takes longer to draw than that: so all three are begun at once.
    for (const Man man : {CHRIS, RYAN, JOSH}) _foresight.addAtOnce([man] { return SelectMan::sketch(man); });
}

void ChoiceMan::offer(Man man, const char* voice) {
    buttonOnce("button_" + nameOf(man), [this, man, voice] {
        _murmur.stop();
        _foresight.choose(man);
        change(ConstantClub::SELECT_MAN, man);
        playFX(voice);
    });
}

}  // namespace glimmora::club
