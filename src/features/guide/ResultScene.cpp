/*
 * Tells the player how an activity ended. announce plays the jingle and fills the reward line but
 * pays nothing; scenes that owe a reward or a penalty call payReward themselves. Where a class
 * serves several pages, the page key picks the texts.
 */
#include "features/guide/ResultScene.h"

#include "features/guide/GuideConstant.h"
#include "ui/Celebration.h"
#include "ui/RewardField.h"
#include "util/StringUtil.h"

namespace glimmora::guide {

void ResultScene::announce(bool success, const Reward& reward) {
    playFX(success ? FXConstant::SUPERSTAR_WIN : FXConstant::SUPERSTAR_LOSE);
    panel().child<RewardField>("rewardMC").setValue(reward);
}

void GuideMakeupResult::initialize(const Info& info) {
    // One class serves both outcomes, and the key alone decides between them; the amounts come
    // from the caller.
    const bool good = key() == GuideConstant::MAKEUP_GOOD;
    say(good ? texts().GUIDE_MAKEUP_GOOD() : texts().GUIDE_MAKEUP_BAD());
    announce(good, {.charm = info.whole("charm"), .gold = info.whole("gold")});
    if (good) panel().child<FlowerBlast>("effect").start(1);
    leadTo("buttonNext", Constant::CHECK_EVENT);
}

void GuideGameWon::initialize(const Info& /*info*/) {
    say(key() == GuideConstant::CLEAN_WIN ? texts().GUIDE_CLEAN_WIN() : texts().GUIDE_GAME_WIN());
    // Worked out once, so that the sum shown is also the sum paid.
    const Reward reward = winReward(player().level(), player().tarot());
    announce(true, reward);
    payReward(reward);
    player().save();

    fireFanfares(*this);
    panel().child<StarBoom>("effect").start();
    leadTo("buttonNext", Constant::MISSION);
}

void GuideGameLost::initialize(const Info& info) {
    // Tested first, so that the fly counts are read only for the fly game.
    if (key() == GuideConstant::CLEAN_LOSE) {
        say(texts().GUIDE_CLEAN_LOSE());
    } else if (const auto missed = missedFlies(info.whole("catchFly"), info.whole("totalFly"))) {
        say(texts().GUIDE_GAME_LOSE());
        field("missField").setText(StringUtil::setNotation(*missed));
    } else {
        // Reached when missedFlies returns nothing, that is, when no fly was caught; the field for
        // missed flies is then left alone.
        say(texts().GUIDE_GAME_CUTOFF());
    }
    announce(false, {});
    leadTo("buttonNext", Constant::MISSION);
}

void GuideMissionBonus::initialize(const Info& /*info*/) {
    const bool earned = key() == GuideConstant::BONUS;
    const Reward bonus = earned ? DAY_BONUS : Reward{};
    say(earned ? texts().GUIDE_BONUS() : texts().GUIDE_BONUS_FAILED());
    announce(earned, bonus);
    onButton("buttonNext", [this, bonus] {
        // Switched off before the payment, so that a second press cannot pay the bonus again.
        mouseEnabled = false;
        payReward(bonus);
        changePage(Constant::GUIDE_BATTLE_START);
    });
}

void GuideBattleGiveup::initialize(const Info& /*info*/) {
    // Both amounts are negative, so payReward is given a loss: at level 3, -300 charm and -150
    // gold.
    const Reward penalty = giveupPenalty(player().level());
    announce(false, penalty);
    payReward(penalty);
    player().save();
    leadTo("buttonNext", Constant::SLEEP);
}

}  // namespace glimmora::guide
