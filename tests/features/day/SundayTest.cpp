/*
 * Checks the seventh day of the week, from the vacation table's arithmetic to the night that
 * follows. The page tests walk from the saved day through board, vacation and sleep, and kill or
 * restart the game on the way to see what was already saved. Timing is part of what they check:
 * the waits add up to the exact moments at which the result and the next page appear. Days count
 * from a Monday, so multiples of seven are Sundays.
 */
#include <set>

#include "features/day/RestTable.h"
#include "harness/GameTest.h"
#include "model/TarotTable.h"

namespace glimmora::day {
namespace {

TEST(RestTable, GainsSpanTheirRangesScaledByFortuneAndRoundedDown) {
    const struct {
        RestTable::Vacation vacation;
        int fortune;
        // Lowest and highest gain, both inclusive. Stamina may be lost as well: a dance spans -4
        // to 4 with the worst card and -7 to 7 with the best.
        std::pair<int, int> charm, stamina;
    } cases[] = {
        {RestTable::SNOWBOARD, TarotTable::BEST, {260, 648}, {13, 37}},
        {RestTable::SWIM, TarotTable::NORMAL, {20, 149}, {5, 14}},
        {RestTable::DANCE, TarotTable::WORST, {4, 39}, {-4, 4}},
        {RestTable::DANCE, TarotTable::BEST, {6, 63}, {-7, 7}},
    };
    // A fixed seed makes the draws the same in each run. The generator is shared by the cases, so
    // reordering them changes what the later ones draw.
    Random random(1);
    for (const auto& each : cases) {
        std::set<int> charm, stamina;
        // Both ends have to turn up for the comparison to hold. The widest range, 260 to 648, has
        // 389 values, which leaves about 13 draws for each on average.
        for (int draw = 0; draw < 5000; ++draw) {
            const auto gain = RestTable::drawGain(each.vacation, each.fortune, random);
            charm.insert(gain.charm);
            stamina.insert(gain.stamina);
        }
        // A set is sorted, so its first and last elements are the smallest and largest gain drawn.
        EXPECT_EQ(std::pair(*charm.begin(), *charm.rbegin()), each.charm);
        EXPECT_EQ(std::pair(*stamina.begin(), *stamina.rbegin()), each.stamina);
    }
}

class SundayTest : public GameTest {
protected:
    void SetUp() override { start(); }

    /// Saves a day whose morning events are over, and continues it from the title page of a new launch.
    void continueOn(int day) {
        using namespace ConfigConstant;
        player().setDay(day);
        for (const auto event : {MAKEUP_ID, MULTI_ID}) player().addEventRecord(event);
        restart();
        press("buttonContinue");
    }
};

TEST_F(SundayTest, ASavedSaturdayGoesFromTheMissionBoardThroughSleepToSunday) {
    continueOn(6);
    ASSERT_EQ(page(), Constant::MISSION);
    press("panelMC.button7");
    ASSERT_EQ(page(), Constant::GUIDE_BONUS_FAILED);
    press("buttonNext");
    ASSERT_EQ(page(), Constant::GUIDE_BATTLE_START);
    // Closing the battle panel and going on skips the battle, and the day can still end.
    press("panelMC.buttonClose");
    press("buttonNext");
    ASSERT_EQ(page(), Constant::SLEEP);
    waitForPage(Constant::GUIDE_MAKEUP_START, 9s);
    EXPECT_EQ(player().weekday(), 0);
}

TEST_F(SundayTest, AVacationIsPaidForRewardedOnceAndEndsTheDay) {
    player().setGold(2000);
    player().setStamina(20);
    continueOn(7);
    ASSERT_EQ(page(), Constant::SUNDAY);
    const int charm = player().charm();

    // One millisecond short of the result, which appears at 6500 ms. The gold is already gone by
    // then, so the vacation is paid for at the start and not with the reward.
    press("panelMC.button0", 6499ms);
    ASSERT_EQ(page(), Constant::VACATION);
    EXPECT_EQ(player().gold(), 0);
    EXPECT_FALSE(isShown("result"));
    wait(3s);
    EXPECT_EQ(textOf("result.charmField"), "+" + std::to_string(player().charm() - charm));
    EXPECT_EQ(textOf("result.staminaField"), "+" + std::to_string(player().stamina() - 20));
    const int rested = player().stamina();

    // 6499 ms and 3 s make 9499 ms, still on the vacation page; this last millisecond reaches
    // 9500, where sleep begins.
    wait(1ms);
    ASSERT_EQ(page(), Constant::SLEEP);
    // The kill has to wait for day 8. After the relaunch both the new day and the night's 15
    // stamina must be there, so they were saved by the time the day changed.
    waitUntil([] { return player().day() == 8; }, 9s);
    kill();
    launch();
    EXPECT_EQ(player().day(), 8);
    EXPECT_EQ(player().stamina(), rested + 15);
}

TEST_F(SundayTest, ADeathOnTheVacationKeepsWhatItCostAndGaveAndLeadsOnToSleep) {
    player().setGold(2000);
    continueOn(7);
    // At 6500 ms the result is just showing, and the kill comes before the page moves on by
    // itself. Cost and gain must both be in the save already.
    press("panelMC.button0", 6500ms);
    ASSERT_TRUE(isShown("result"));
    const int charm = player().charm();
    const int stamina = player().stamina();
    kill();

    launch();
    EXPECT_EQ(player().gold(), 0);
    EXPECT_EQ(player().charm(), charm);
    EXPECT_EQ(player().stamina(), stamina);
    press("buttonContinue");
    EXPECT_EQ(page(), Constant::SLEEP) << "another vacation, or another draw of this one, was offered";
}

TEST_F(SundayTest, TooLittleGoldOffersTheGoldShopAndChargesNothing) {
    // One gold less than the 2000 that this vacation costs. Neither answer to the popup may touch
    // the gold.
    player().setGold(1999);
    open(Constant::SUNDAY);
    press("panelMC.button0");
    press("popupBuy.buttonCancel");
    EXPECT_EQ(page(), Constant::SUNDAY);

    press("panelMC.button0");
    press("popupBuy.buttonBuy");
    EXPECT_EQ(page(), Constant::GUIDE_GOLDSHOP);
    EXPECT_EQ(player().gold(), 1999);
}

TEST_F(SundayTest, TheNightShowsTheDayCentredWhateverItsLength) {
    const auto digitsShown = [](const std::string& row) {
        std::string digits;
        for (const char* place : {".digit0", ".digit1", ".digit2"}) {
            // Frame 1 stands for the digit 0, so frame 8 reads as 7. Hidden places are skipped,
            // which lets the result be compared with the plain number.
            if (isShown(row + place)) digits += std::to_string(objectAs<Clip>(row + place).currentFrame() - 1);
        }
        return digits;
    };
    // Each further digit moves the row 30 to the left: -130 for one, -160 for two, -190 for three.
    for (const auto& [day, x] : {std::pair{7, -130}, {42, -160}, {100, -190}}) {
        player().setDay(day);
        open(Constant::SLEEP, {}, 5s);
        EXPECT_EQ(digitsShown("digitMC"), std::to_string(day));
        EXPECT_EQ(object("digitMC").x, x);
        EXPECT_EQ(digitsShown("rewardMC"), "15");
    }
    // Four digits do not fit the three places, so the whole row is hidden rather than cut.
    player().setDay(1000);
    open(Constant::SLEEP, {}, 5s);
    EXPECT_FALSE(isShown("digitMC"));
}

GLIMMORA_TOUR(Sunday) {
    start();
    // 98 is 14 times 7, a Sunday.
    player().setDay(98);
    player().setTarot(TarotTable::GOOD);
    for (const std::string vacation : {"0", "1", "2"}) {
        open(Constant::SUNDAY);
        stop("sunday");
        press("panelMC.button" + vacation, 7500ms);
        stop("vacation" + vacation);
    }
    // The last vacation has run for 7.5 s; 7 s more pass its end at 9.5 s and reach well into the
    // night.
    wait(7s);
    stop("sleep");
}

}  // namespace
}  // namespace glimmora::day
