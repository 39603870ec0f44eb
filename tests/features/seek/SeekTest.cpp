/*
 * Plays the seek game through its screens: invitation, rules, timed search, then a win or a loss.
 * The tests press buttons by path, pick silhouettes by tapping them, and read the result from the
 * timer clips, the reward fields and the player's balances. Waits are part of the checks, since
 * the clock runs from the moment the rules are closed. The tour walks the same screens in a win
 * and then a loss, halting at named stops.
 */
#include "harness/GameTest.h"
#include "ui/SoundManager.h"

namespace glimmora::seek {
namespace {

class SeekTest : public GameTest {
protected:
    void SetUp() override { start(); }

    void beginSearch() {
        open(Constant::SEEK);
        press("panelMC.buttonOK", 600ms);
        // No wait here, so a test's own waits measure time from the start of the clock.
        press("panelMC.buttonClose", 0ms);
    }

    static int secondsShown() {
        // Clip frames count from 1 and digits from 0, so frames 3 and 2 read as 21.
        const auto digit = [](const char* path) { return objectAs<Clip>(path).currentFrame() - 1; };
        return digit("timerMC.mc0") * 10 + digit("timerMC.mc1");
    }
};

/// "guest0", the first silhouette placed, is the boyfriend.
void pick(Driver& driver, const DisplayObject& silhouette) {
    driver.tap(silhouette.stageBounds().centre());
}

TEST_F(SeekTest, FindingHimPaysForTheSecondsLeft) {
    player().setCharm(7400);
    ASSERT_EQ(player().level(), 10);
    beginSearch();
    EXPECT_EQ(player().stamina(), 145);

    wait(2500ms);
    pick(driver(), object("guest1"));
    wait(900ms);
    // The waits add up to 3.4 seconds, and with five more for the miss about 21.6 of the 30 are
    // left.
    EXPECT_EQ(secondsShown(), 21) << "the wrong pick cost five seconds";
    pick(driver(), object("guest0"));
    wait(1s);
    EXPECT_EQ(secondsShown(), 20) << "no pick counts while the wrong mark shows";
    pick(driver(), object("guest0"));

    waitFor("panelMC.buttonClose", 3s);
    EXPECT_EQ(textOf("rewardMC.charmField"), "+600");
    EXPECT_EQ(textOf("rewardMC.goldField"), "+1,800");
    // Outlasts the whole clock, to show that a win neither turns into a loss nor pays twice.
    wait(30s);
    EXPECT_TRUE(isShown("titleWin"));
    EXPECT_EQ(player().charm(), 8000);
    EXPECT_EQ(player().gold(), 31800);
    press("panelMC.buttonClose");
    EXPECT_NE(page(), Constant::SEEK);
}

TEST_F(SeekTest, RunningOutOfTimePaysNothing) {
    beginSearch();
    drag({700, 150}, {400, 250});
    EXPECT_EQ(object("scene").position(), Point{});
    EXPECT_FALSE(isShown("buttonNext"));

    waitUntil([] { return secondsShown() == 0; }, 29s);
    // The right silhouette no longer counts once the timer reads zero.
    pick(driver(), object("guest0"));
    wait(600ms);
    EXPECT_TRUE(isShown("titleLose"));
    EXPECT_EQ(textOf("rewardMC.goldField"), "0");
    EXPECT_EQ(player().gold(), 30000);
}

TEST_F(SeekTest, TheFeeIsTakenOnlyWhenSheGoesAndCanPay) {
    player().setStamina(2);
    open(Constant::SEEK);
    press("panelMC.buttonOK");
    press("buttonCancel");
    EXPECT_EQ(player().stamina(), 2);
    press("panelMC.buttonCancel");
    EXPECT_NE(page(), Constant::SEEK);
    // Declining still uses up the event, though no stamina was taken.
    EXPECT_TRUE(player().hasEventCleared(ConfigConstant::SEEK_ID));

    // Exactly the fee, so paying it leaves zero.
    player().setStamina(3);
    beginSearch();
    EXPECT_EQ(player().stamina(), 0);
}

TEST_F(SeekTest, SheComesBackFromTheEnergyShopToANewInvitation) {
    player().setStamina(0);
    open(Constant::SEEK);
    press("panelMC.buttonOK");
    press("popupBuy.buttonBuy");
    ASSERT_EQ(page(), Constant::GUIDE_ENERGY);
    press("button0");
    press("buttonOK", 1s);
    press("popup.buttonClose");
    ASSERT_EQ(player().stamina(), 100);

    press("buttonClose");
    ASSERT_EQ(page(), Constant::SEEK);
    EXPECT_EQ(SoundManager::getInstance().music(), FXConstant::BGM_SEEK);
    press("panelMC.buttonOK", 600ms);
    press("panelMC.buttonClose", 1500ms);
    EXPECT_EQ(player().stamina(), 97);
    EXPECT_EQ(secondsShown(), 28);
}

GLIMMORA_TOUR(Seek) {
    start();
    // Another boyfriend in each language.
    const Info boy{{"boy", 1 + static_cast<int>(language())}};
    open(Constant::SEEK, boy, 1s);
    stop("seek-invitation");
    press("panelMC.buttonOK", 1s);
    stop("seek-rules");
    press("panelMC.buttonClose", 3s);
    pick(driver(), object("guest1"));
    wait(600ms);
    stop("seek-search");
    // Lets the wrong mark go first, as a pick made under it would be ignored.
    wait(1s);
    pick(driver(), object("guest0"));
    wait(1900ms);
    stop("seek-hug");
    wait(1500ms);
    stop("seek-won");

    open(Constant::SEEK, boy);
    press("panelMC.buttonOK");
    press("panelMC.buttonClose", 31s);
    stop("seek-lost");
}

}  // namespace
}  // namespace glimmora::seek
