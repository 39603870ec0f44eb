/*
 * Resets the player's temporary follow, then fills the panel with speech, two exits, a gem with
 * its effect if one is found, and the follower count.
 */
#include "features/guide/GuidePartyStart.h"

#include <algorithm>

#include "ui/Celebration.h"
#include "ui/CountSteps.h"
#include "ui/Gem.h"

namespace glimmora::guide {

void GuidePartyStart::initialize(const Info& info) {
    player().resetTempFollow();
    say(texts().GUIDE_PARTY());
    leadTo("buttonOK", Constant::PARTY_LIST);
    leadTo("buttonCancel", Constant::MISSION);

    if (auto gem = GemUtil::getGem(info.whole("id"))) {
        panel().child("gem").adopt(std::move(gem));
        panel().child<StarBoom>("effect").start();
    }

    // A negative count becomes 0 before the sound test and the counter see it.
    const int followers = std::max(info.whole("follow"), 0);
    if (CountSteps::takesTime(followers)) playFX(FXConstant::SUPERSTAR_COUNT);
    countFollowers(followers);
}

}  // namespace glimmora::guide
