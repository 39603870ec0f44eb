/*
 * Plays the price game page by page: the start page announces a range, the game page takes one
 * tile for each step against a clock, and the finish page shows the total and the prize.
 * `reachRow` sets how far the player has come, which decides the target, and must run before the
 * page is opened. `pickTarget` then presses the tiles of that target, so the row given to both has
 * to be the same.
 */
#include "engine/Package.h"
#include "features/coordi/CoordiList.h"
#include "harness/GameTest.h"
#include "harness/Moves.h"
#include "model/TarotTable.h"
#include "ui/SoundManager.h"

namespace glimmora::coordi {
namespace {

/// From the opening of the game page to the start of its clock.
constexpr auto COUNT_UP = 550ms;

// Books wins without playing them. A player who is already that far is left alone, as levels are
// not taken back. The prizes count too, so a test should read her gold after this.
void reachRow(int row) {
    while (UserInfoManager::getInstance().coordiLevel() < row) UserInfoManager::getInstance().coordiComplete(true, 999);
}

using moves::targetTile;

class PriceGameTest : public GameTest {
protected:
    void SetUp() override {
        start();
        // The range depends on the fortune, and the 433~766 expected below belongs to NORMAL.
        player().setTarot(TarotTable::NORMAL);
    }

    // The steps are pressed in order, since the tiles of one step come up after the pick before
    // it. Fewer `steps` leave the last ones without a pick.
    void pickTarget(int row, int steps = TOTAL_STEP) {
        for (int step = 0; step < steps; ++step) press(targetTile(row, step));
    }
};

TEST_F(PriceGameTest, AWonItemIsSavedAtOnceAndTheDayGoesOn) {
    open(Constant::COORDI_START);
    EXPECT_FALSE(canTap("buttonStart"));
    wait(100ms);
    EXPECT_EQ(textOf(page() + ".priceField"), "433~766");
    press("buttonStart");
    pickTarget(0);
    press("buttonFinish");

    ASSERT_EQ(page(), Constant::COORDI_FINISH);
    EXPECT_EQ(player().coordiLevel(), 1);
    const ItemData& gift = *avatar().itemTable().search(avatar().ownedList().list().back().id);
    // The target of row 0 is 202, 302, 402 and 502, so whichever was given ends in 2.
    EXPECT_EQ(gift.id % 100, 2) << "one of the picks";
    EXPECT_EQ(player().itemsMaxStamina(), avatar().ownedItemsValue().maxStamina);
    // Reads the save back in while the finish page is still busy. A gift that was only in memory
    // would be lost here.
    ASSERT_TRUE(avatar().load());
    EXPECT_EQ(avatar().ownedList().getOwned(gift.id), 1);

    waitFor("buttonClose");
    EXPECT_EQ(textOf("targetField"), "433~766");
    // The four picks cost 600, which lies between 433 and 766.
    EXPECT_EQ(textOf("etcField") + " " + textOf("totalField"), "300 600");
    EXPECT_EQ(textOf("nameField"), gift.name);
    EXPECT_TRUE(isShown("figure.clothingFront.cf302"));
    EXPECT_FALSE(isShown("nobonusMC"));
    EXPECT_EQ(SoundManager::getInstance().music(), "");
    press("buttonClose");
    EXPECT_NE(page(), Constant::COORDI_FINISH);
}

TEST_F(PriceGameTest, ChoosingAgainCanLoseAndALossPaysNothing) {
    const std::string before = avatar().getFileData();
    open(Constant::COORDI);
    pickTarget(0);
    press("buttonReset");
    EXPECT_FALSE(isShown("buttonFinish"));
    // Four dear items come to 2,550, far above 766. The picks made before the reset would have
    // won, so a loss shows that they were dropped.
    for (const char* dear : {"item203", "item304", "item403", "item703"}) press(dear);
    press("buttonFinish");

    waitFor("buttonClose");
    EXPECT_EQ(textOf("totalField"), "2,550");
    EXPECT_TRUE(isShown("nobonusMC"));
    EXPECT_EQ(textOf("nameField"), texts().COORDI_LOSE());
    // Compares everything the avatar saves, so a gift of any kind would show.
    EXPECT_EQ(avatar().getFileData(), before);
    EXPECT_EQ(player().coordiLevel(), 0);
}

TEST_F(PriceGameTest, ALastPickJustAfterTheTimeIsUpStillWins) {
    reachRow(1);
    const int gold = player().gold();
    // The clock stands at 28 s after this. Three taps with 750 ms each bring it to 30.25 s, so the
    // fourth comes after the 30 s are up. The page is still there at 30.45 s and gone by 30.55 s.
    open(Constant::COORDI, {}, COUNT_UP + 28s);
    for (int step = 0; step < 3; ++step) {
        tap(targetTile(1, step));
        wait(750ms);
    }
    tap(targetTile(1, 3));
    wait(200ms);
    EXPECT_EQ(page(), Constant::COORDI);
    wait(100ms);
    EXPECT_EQ(page(), Constant::COORDI_FINISH);
    EXPECT_EQ(player().gold() - gold, 1055);
}

TEST_F(PriceGameTest, TheClockRunsOnInTheBackgroundAndMissingPicksLose) {
    reachRow(3);
    open(Constant::COORDI);
    pickTarget(3, 2);
    // Sent to the background with two picks made. The 25 s and 6 s that follow are counted all the
    // same, and the page changes before the game is active again.
    driver().execute("deactivate");
    wait(25s);
    EXPECT_EQ(page(), Constant::COORDI);
    wait(6s);
    EXPECT_EQ(page(), Constant::COORDI_FINISH);
    driver().execute("activate");

    waitFor("buttonClose");
    EXPECT_EQ(textOf("shoesField"), "0");
    EXPECT_EQ(textOf("thumbMC.textField"), "1");
    EXPECT_EQ(player().bill(), UserInfo::BILL_ZERO);
}

TEST_F(PriceGameTest, PastTheTablesEndTheAnnouncedRangeIsTheOnePlayed) {
    // The length is one past the last row, so there is no target of its own for this level. The
    // start page and the game page must agree on the one used instead, and three games make a
    // chance match unlikely.
    reachRow(CoordiList::getInstance().length());
    for (int game = 0; game < 3; ++game) {
        open(Constant::COORDI_START, {}, 1s);
        const std::string announced = textOf(page() + ".priceField");
        press("buttonStart", 1s);
        EXPECT_EQ(textOf(page() + ".priceField"), announced);
    }
}

TEST_F(PriceGameTest, AMissingRowOrListLeadsBackToTheDay) {
    // Row 0 has a target but its list of items is now looked for in the test's own folder. Row
    // 9999 has no target at all.
    Package::getInstance().redirect("data/item/shoptest_list1", _folder.path());
    for (const int row : {0, 9999}) {
        open(Constant::COORDI, {{"row", row}});
        EXPECT_TRUE(shows(texts().NODATA()));
        press("popup.buttonClose");
        EXPECT_NE(page(), Constant::COORDI);
    }
}

GLIMMORA_TOUR(PriceGame) {
    constexpr int ROW = 80;
    start();
    reachRow(ROW);
    open(Constant::COORDI_START, {}, 1500ms);
    stop("price-intro");
    press("buttonStart", 1500ms);
    for (int step = 0; step < TOTAL_STEP; ++step) {
        stop(std::string("price-") + STEP_NAMES[step]);
        press(targetTile(ROW, step), 1200ms);
    }
    stop("price-check");
    press("buttonFinish", 1s);
    stop("price-dance");
    waitFor("buttonClose");
    wait(1s);
    stop("price-win");

    // Opened directly with a result: 1055 is above 766, and shoes and the last pick are missing.
    open(Constant::COORDI_FINISH, {{"hair", 205}, {"clothing", 309}, {"value", 1055}, {"min", 433}, {"max", 766}});
    waitFor("buttonClose");
    wait(1s);
    stop("price-lose");
}

}  // namespace
}  // namespace glimmora::coordi
