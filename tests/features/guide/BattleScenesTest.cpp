/*
 * Checks the scenes before and after a battle: whether a stake can be afforded, and when the
 * result page lets the player go to sleep. The result page first counts up the follows and then
 * gives the rank, and its next button stays hidden until both are done. A broken server takes away
 * the rank but must not keep the day from ending.
 */
#include "GuideTest.h"
#include "features/battle/BattleList.h"
#include "net/CloudClient.h"

namespace glimmora::guide {
namespace {

class BattleScenes : public GuideTest {
protected:
    // Joins both fields so that one comparison covers them, as in "X 1,234|1".
    static std::string standing() { return textOf("followField") + '|' + textOf("rankField"); }
};

TEST_F(BattleScenes, AStakeMustBeCoveredAndTheGoldShopLeadsBack) {
    const auto& rival = *battle::BattleList::getInstance().getItem(0);
    // The third button stakes five times the rival's gold. The player is one short, so the scene
    // stays and offers the shop; the single gold added later is exactly enough.
    player().setGold(5 * rival.gold - 1);
    open(Constant::GUIDE_BATTLE_START);
    EXPECT_EQ(textOf("nameField"), rival.name);
    EXPECT_EQ(leaveBy("button2").page, "");
    press("popupBuy.buttonBuy");
    EXPECT_EQ(page(), Constant::GUIDE_GOLDSHOP);
    press("buttonClose");
    EXPECT_EQ(page(), Constant::GUIDE_BATTLE_START);

    player().addGold(1);
    const auto request = leaveBy("button2");
    EXPECT_EQ(request.page, Constant::BATTLE);
    EXPECT_EQ(request.info.whole("id"), 2);
}

TEST_F(BattleScenes, SleepIsOfferedOnlyAfterBothCounts) {
    player().setFollow(1234);
    const Owner uploader;
    // Gives the server a far larger number than the player has; the page must still show the
    // player's own 1,234.
    CloudClient::getInstance().saveFollow(uploader, 9'999'999, [](const auto&) {});
    open(Constant::GUIDE_BATTLE_WIN, {}, 2s);
    EXPECT_EQ(textOf("followField"), "X 1,234");
    EXPECT_FALSE(isShown("buttonNext"));

    waitFor("buttonNext");
    EXPECT_EQ(standing(), "X 1,234|1");
    EXPECT_EQ(leaveBy("buttonNext").page, Constant::SLEEP);
}

TEST_F(BattleScenes, WithoutAServerThereIsNoRankButTheDayStillEnds) {
    breakServer(Failure::TRANSPORT);
    open(Constant::GUIDE_BATTLE_LOSE);
    waitFor("buttonNext");
    EXPECT_EQ(standing(), "X 0|--");

    breakServer(Failure::TIMED_OUT);
    open(Constant::GUIDE_BATTLE_WIN, {}, 2s);
    EXPECT_EQ(textOf("popup.textField"), texts().NETWORK_ERROR());
    // This failure brings up a popup, and the test closes it before it waits for the next button.
    press("popup.buttonClose");
    waitFor("buttonNext");
    EXPECT_EQ(standing(), "X 0|--");
}

}  // namespace
}  // namespace glimmora::guide
