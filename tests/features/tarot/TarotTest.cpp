/*
 * Plays the tarot page and checks which fortune is drawn, when it is stored, and what a second
 * reading costs. A test fixes the outcome by reseeding the shared random generator just before the
 * orb is pressed, then compares the player's stored fortune and bills with the cards on screen.
 * Some tests also kill or restart the game, to see what outlasts it and whether the week's reading
 * is still due.
 */
#include "features/tarot/StageData.h"
#include "harness/GameTest.h"
#include "model/TarotTable.h"

namespace glimmora::tarot {
namespace {

/// Makes the next reading give this fortune.
void rig(int fortune) {
    // Tries seeds until the first number drawn gives the fortune. It never ends for a fortune that
    // fortuneFor cannot return.
    std::uint64_t seed = 0;
    Random& random = Random::getInstance();
    do random.reseed(++seed);
    while (StageData::fortuneFor(random.next()) != fortune);
    // The test draw has used up the number, so the same seed is set again to have the game draw it
    // next. Any other draw in between would spoil the result.
    random.reseed(seed);
}

class TarotTest : public GameTest {
protected:
    void SetUp() override {
        start();
        open(Constant::TAROT);
    }

    /// Up to the offer or the board.
    void read(int fortune) {
        rig(fortune);
        press("ballMc");
        waitUntil([] { return !object("panels").children().empty(); });
        wait(2s);
    }

    static int cardsShowing(int frame) {
        int count = 0;
        for (const auto& card : object("cards").children()) count += dynamic_cast<Clip&>(*card).currentFrame() == frame;
        return count;
    }

    static std::string grades() {
        std::string letters;
        for (const auto& card : object("panels.cards").children()) {
            // Frames count from 1, so frames 1, 2 and 3 read G, S and B; a higher frame would run
            // past the letters.
            letters += "GSB"[dynamic_cast<Clip&>(*card).currentFrame() - 1];
        }
        return letters;
    }
};

TEST(TarotOdds, EachBoundBelongsToTheWorseFortune) {
    const std::pair<double, int> cases[] = {{0, 4},   {0.099, 4}, {0.1, 3}, {0.349, 3}, {0.35, 2},
                                            {0.6, 1}, {0.799, 1}, {0.8, 0}, {0.999, 0}};
    for (const auto& [roll, fortune] : cases) EXPECT_EQ(StageData::fortuneFor(roll), fortune) << roll;
}

TEST_F(TarotTest, StoresTheFortuneBeforeTheCardsTurnAndShowsAsManyGoodOnes) {
    constexpr int BACK = 1;
    constexpr int GOOD_FACE = 11;
    rig(3);
    // Stops while the four cards still lie face down, to show that the fortune is stored before
    // the player can see it.
    press("ballMc", 1500ms);
    EXPECT_EQ(player().tarot(), 3);
    EXPECT_EQ(cardsShowing(BACK), 4);

    wait(4s);
    EXPECT_EQ(cardsShowing(BACK), 0);
    EXPECT_EQ(cardsShowing(GOOD_FACE), 3);
    EXPECT_EQ(textOf("msgTxt"), texts().TAROT_STEP2());
}

TEST_F(TarotTest, AnOrdinaryFortuneGoesStraightToTheBoard) {
    read(2);
    EXPECT_EQ(grades(), "SBGBSSSSS");
    press("buttonExit");
    EXPECT_NE(page(), Constant::TAROT);
}

TEST_F(TarotTest, APaidSecondReadingIsFinalEvenWhenWorse) {
    // Exactly the fee, so the second reading leaves nothing.
    player().setBill(3);
    read(1);
    press("buttonOK");
    read(0);
    EXPECT_EQ(player().bill(), 0);
    EXPECT_EQ(player().tarot(), 0);
    EXPECT_EQ(grades(), "BBBBBBBBB");
}

TEST_F(TarotTest, ADeathKeepsTheReadingAndChargesForASecondOneOnlyOnceItIsDrawn) {
    // The order matters: the comparisons below replay every step up to the one after which the
    // game dies. With SECOND_READING the offer is taken and fortune 3 drawn, leaving 10 - 3 = 7
    // bills; with OFFER_TAKEN fortune 1 and all 10 bills remain.
    enum Step { FIRST_READING, OFFER_TAKEN, SECOND_READING };
    struct Death {
        Step after;
        int fortune;
        int fee;
    };
    constexpr int BILLS = 10;
    for (const auto& [step, fortune, fee] : {Death{FIRST_READING, 1, 0}, {OFFER_TAKEN, 1, 0}, {SECOND_READING, 3, 3}}) {
        SCOPED_TRACE(step);
        start();
        player().setBill(BILLS);
        open(Constant::TAROT);
        read(1);
        if (step >= OFFER_TAKEN) press("buttonOK");
        if (step >= SECOND_READING) read(3);
        kill();

        launch();
        EXPECT_EQ(player().tarot(), fortune);
        EXPECT_EQ(player().bill(), BILLS - fee);
        open(Constant::START);
        EXPECT_EQ(page(), Constant::GUIDE_MAKEUP_START) << "the week's reading was offered again";
    }
}

TEST_F(TarotTest, LeftUnreadTheWeeksReadingIsDueAgainAndLastWeeksFortuneGoesWithIt) {
    // Last week's good fortune; today is a Monday, and the page opened but she quit before the orb.
    player().setTarot(TarotTable::GOOD);
    restart();
    open(Constant::START);
    ASSERT_EQ(page(), Constant::TAROT) << "last week's fortune was kept for this one";

    read(TarotTable::BAD);
    press("buttonCancel", 2s);
    press("buttonExit");
    restart();
    open(Constant::START);
    EXPECT_EQ(page(), Constant::GUIDE_MAKEUP_START);
    EXPECT_EQ(player().tarot(), TarotTable::BAD);
}

TEST_F(TarotTest, WithoutTheFeeTheFirstFortuneStands) {
    // One short of the fee of 3.
    player().setBill(2);
    read(1);
    press("buttonOK");
    EXPECT_TRUE(shows(texts().TAROT_POOR_CASH()));
    press("popup.buttonClose", 2s);
    EXPECT_EQ(player().bill(), 2);
    EXPECT_EQ(grades(), "SBGBBBBSB");
}

GLIMMORA_TOUR(Tarot) {
    start();
    for (int fortune = 4; fortune >= 0; --fortune) {
        open(Constant::TAROT);
        if (fortune == 4) stop("tarot-intro");
        rig(fortune);
        press("ballMc", 6s);
        stop("tarot-cards" + std::to_string(fortune));
        wait(6s);
        if (fortune == 0) stop("tarot-offer");
        // Fortunes 0 and 1 bring the offer, which must be declined before the board shows; the
        // others go there directly.
        if (fortune < 2) press("buttonCancel", 2s);
        stop("tarot-board" + std::to_string(fortune));
    }
}

}  // namespace
}  // namespace glimmora::tarot
