/*
 * Builds the popups that lead through a battle, from the stake to the medals. Each fills its art
 * with the names and amounts it is given and hands the player's choice back through an `Action`,
 * except the victory popup, which changes the page itself.
 */
#include "features/battle/BattlePopups.h"

#include "ui/Celebration.h"
#include "ui/CountSteps.h"
#include "ui/RewardField.h"

namespace glimmora::battle {

PopupFirst::PopupFirst(const Stake& stake, Action go) : View("battle/popups#first") {
    // The stake button counts from 0 and the icon's frames from 1, so button 0 shows frame 1.
    child("iconMC").gotoAndStop(stake.battingID() + 1);
    Clip& goButton = button("buttonGo", SILENT, std::move(go));
    // Stays hidden until the losing count below has ended, so the round cannot be started while
    // the amounts still run.
    goButton.visible = false;

    playFX(FXConstant::SUPERSTAR_COUNT);
    CountSteps{"+"}.run(text("winField"), stake.gold());
    CountSteps{"-"}.run(text("loseField"), stake.gold(), [&goButton] { goButton.visible = true; });
}

BattlePop::BattlePop(bool won, const Contestant& me, const Contestant& rival, const Reward& amounts, Action close)
    : View(won ? "battle/popups#win" : "battle/popups#lose") {
    me.portrayIn(child("myFace"));
    rival.portrayIn(child("yourFace"));
    text("myField").setText(me.name);
    text("yourField").setText(rival.name);
    child<RewardField>("rewardMC").setValue(amounts);
    child<Celebration>("fanfare").start();
    button("buttonOK", SILENT, std::move(close));
}

PopupAgain::PopupAgain(int roundsWon, const Reward& pot, Action go, Action stop) : View("battle/popups#again") {
    text("titleField").setText(texts().BATTLE_AGAIN());
    // Shows the round on offer: after one won round the icon stands on frame 2.
    child("iconMC").gotoAndStop(roundsWon + 1);
    child<RewardField>("rewardMC").setValue(pot);
    button("buttonGo", SILENT, std::move(go));
    button("buttonStop", SILENT, std::move(stop));
}

PopupVictory::PopupVictory(int roundsWon, const Reward& pot) : View("battle/popups#victory") {
    for (int round = 1; round <= TOTAL_ROUND; ++round) {
        // With two rounds won, medals 1 and 2 are "live" and medal 3 is "dumb".
        child("medal" + std::to_string(round)).gotoAndStop(round <= roundsWon ? "live" : "dumb");
    }
    child<RewardField>("rewardMC").setValue(pot);
    const auto leave = [this] { changePage(Constant::GUIDE_BATTLE_WIN); };
    button("buttonClose", SILENT, leave);
}

}  // namespace glimmora::battle
