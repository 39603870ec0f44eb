/*
 * Plays the superstar contest from its opening popups through three rounds of repeating symbols
 * and the costume round to the verdict. The shared fixture puts the player on a contest day,
 * optionally with cities and grand slams behind her, and its helpers press, pick and wait up to a
 * given screen. The judges' points are summed into the first result field and the worth of her
 * clothes goes into the second. The tests then check what is paid, booked and saved, and when; the
 * tours halt at named stops.
 */
#include <algorithm>
#include <memory>
#include <set>

#include "features/superstar/CostumeRound.h"
#include "features/superstar/OpeningPopups.h"
#include "features/superstar/StageWalking.h"
#include "features/superstar/SuperItemTable.h"
#include "harness/GameTest.h"
#include "harness/Moves.h"
#include "model/TarotTable.h"
#include "ui/SoundManager.h"
#include "util/StringUtil.h"

namespace glimmora::superstar {
namespace {

using namespace ItemConstant;
using namespace moves;

template <class Fixture>
class Contest : public Fixture {
protected:
    /// Makes it a Wednesday on which the contest is next, and goes on with the day.
    void arrive(int citiesWon = 0, int clears = 0) {
        UserInfoManager& player = Fixture::player();
        // Grand slams go in first and the city wins last, so that the wins count toward the next
        // slam: arrive(4, 2) stands one city short of the third.
        for (int i = 0; i < clears; ++i) player.superstarComplete();
        if (clears > 0) player.tryAgain();
        for (int i = 0; i < citiesWon; ++i) player.superstarWin();
        player.setDay(3);
        // The makeup event is marked as done, which leaves the contest as the next one.
        player.addEventRecord(ConfigConstant::MAKEUP_ID);
        this->open(Constant::START);
        this->waitForPage(Constant::SUPER);
    }

    /// The best set, which beats every host.
    static void dressUp() {
        AvatarManager& avatar = Fixture::avatar();
        const auto best = [&avatar](Category category) {
            // The search result is dereferenced at once, so each category needs an item of package
            // 11.
            return std::ranges::find(avatar.itemTable().list(category), 11, &ItemData::packageID)->id;
        };
        avatar.avatarInfo() = {101, best(HAIR), best(CLOTHING), best(SHOES), best(EYES), best(NECK), best(BAG)};
    }

    /// Gets the first symbol right and the second wrong.
    void failRound() {
        const auto symbols = watchSymbols(*this);
        Fixture::wait(500ms);
        pickSymbol(*this, symbols[0]);
        // Second place belongs to symbols[1], so this pick is the wrong one.
        pickSymbol(*this, symbols[2]);
    }

    void goToRules() {
        this->press("buttonStart");
        this->press("buttonNext");
    }

    void playToTheVerdict() {
        goToRules();
        // Called with the rules still open, whereas the tests that use passRound press buttonNext
        // first.
        walkFlawlessly(*this);
        this->waitFor("buttonClose");
    }

    void waitForText(const std::string& path, const std::string& words) {
        this->waitUntil([&] { return Fixture::isShown(path) && Fixture::textOf(path) == words; }, 60s, path);
    }

    /// What the judges hold up next.
    std::string cards() {
        // The third judge is waited for, so the text is not read before the last card is up.
        this->waitUntil([] { return Fixture::isShown("m3.scoreField"); });
        return Fixture::textOf("m1.scoreField") + "/" + Fixture::textOf("m2.scoreField") + "/" +
               Fixture::textOf("m3.scoreField");
    }
};

using ContestTest = Contest<GameTest>;

TEST_F(ContestTest, EachScreenIsSketchedFromTheGraphicsItFirstShows) {
    start();
    arrive();
    // What is drawn ahead for a screen must be what the screen then shows, or it is drawn for nothing.
    const auto expectSketch = [this](const Clip& sketch) {
        const auto shown = graphicsOf(object("screen"));
        const auto sketched = graphicsOf(sketch);
        // An empty sketch would pass the next check without showing anything, so it is ruled out
        // first. The screen may hold more than its sketch.
        EXPECT_FALSE(sketched.empty());
        EXPECT_TRUE(std::ranges::includes(shown, sketched))
            << "the sketch holds graphics that its screen does not show";
    };
    press("buttonStart");
    expectSketch(*PopupIntro::sketch());
    press("buttonNext");
    expectSketch(Clip(PopupTutorial::ART));
    press("buttonNext", 0ms);
    expectSketch(*StageWalking::sketch(ConfigConstant::TOKYO));
    for (int round = 0; round < 3; ++round) passRound(*this);
    waitUntil([] { return isShown("containerMC.avatar"); });
    expectSketch(*CostumeRound::sketch());
}

TEST_F(ContestTest, BackingOutUsesUpTheDaysContest) {
    start();
    arrive();
    EXPECT_FALSE(isShown("imageMC"));
    press("buttonBack");
    waitForPage(Constant::MISSION);
    // This would lead back to the contest if it were still due today.
    open(Constant::CHECK_EVENT);
    EXPECT_EQ(page(), Constant::MISSION);
}

TEST_F(ContestTest, JudgesScoreTheSpeedAndTheirSumGoesToTheCostumeRound) {
    start();
    arrive();
    goToRules();
    press("buttonNext");
    EXPECT_EQ(SoundManager::getInstance().music(), FXConstant::BGM_SUPERSTAR1);
    // The panel's 0.3 s on its way up are not held against her.
    passRound(*this, 1790ms);
    EXPECT_EQ(cards(), "10/10/10");
    // Less the panel's 300 ms, 1,790 and 1,810 leave 1,490 and 1,510, either side of the step from
    // 30 points to 17.
    passRound(*this, 1810ms);
    EXPECT_EQ(cards(), "6/6/5");
    passRound(*this, 2810ms);
    EXPECT_EQ(cards(), "3/3/5");
    // The three rounds add up: 30 + 17 + 11.
    waitForText("myField1", "58");
    EXPECT_EQ(SoundManager::getInstance().music(), FXConstant::BGM_SUPERSTAR2);
}

TEST_F(ContestTest, AWrongPickOrTheTimeLosesARoundAndALossBooksNothing) {
    start();
    arrive();
    // Taken after arriving, so that a difference could come from the contest alone.
    const std::string before = player().getFileData();
    goToRules();
    press("buttonNext");

    failRound();
    pickSymbol(*this, 0);
    EXPECT_EQ(object("echo").children().size(), 2U) << "a press after the round is lost does not count";
    EXPECT_EQ(cards(), "0/0/0");
    EXPECT_TRUE(object("echo").children().empty());

    watchSymbols(*this);
    // No pick is made: the panel is still up after 6.25 seconds and down half a second later,
    // which loses the round.
    wait(6250ms);
    EXPECT_EQ(object("inputMC").y, 490);
    wait(500ms);
    EXPECT_EQ(object("inputMC").y, 660);
    EXPECT_EQ(cards(), "0/0/0");

    passRound(*this);
    // Two lost rounds give nothing, so the 30 are those of the last one.
    waitForText("myField1", "30");
    waitFor("buttonClose");
    EXPECT_TRUE(shows("You Lose"));
    EXPECT_EQ(object("avatar").saturation, 0);
    EXPECT_EQ(object("opponent").saturation, 1);
    EXPECT_EQ(player().getFileData(), before);
    press("buttonClose");
    waitForPage(Constant::MISSION);
}

TEST_F(ContestTest, ADeathOnceTheWalkHasBegunDoesNotOfferTheContestAgain) {
    start();
    arrive();
    goToRules();
    press("buttonNext");
    failRound();
    // Killed in mid-walk, so the record that the contest was used must already be saved.
    kill();
    launch();
    EXPECT_TRUE(player().hasEventCleared(ConfigConstant::SUPER_ID));
}

TEST_F(ContestTest, TheBoardAddsTheItemsThenTheSetBonus) {
    start();
    arrive();
    goToRules();
    walkFlawlessly(*this);
    // The items alone come to 30, and the set bonus brings 20 more.
    waitForText("totalField", "30");
    EXPECT_EQ(textOf("clothingField"), "2");
    EXPECT_EQ(textOf("eyesField"), "7");
    EXPECT_EQ(textOf("neckField"), "18");
    EXPECT_EQ(object("gemHolder").children().size(), 1U);
    waitForText("totalField", "50");
    waitForText("myField2", "50");
    EXPECT_EQ(textOf("yourNameField"), "Koharu");
}

TEST_F(ContestTest, AWinPaysByTheFortuneAndMovesOnToTheNextCity) {
    start();
    dressUp();
    // Without the bag the best set is incomplete, and still wins.
    avatar().avatarInfo().bag = AvatarInfo::DUMMY;
    arrive();
    player().setTarot(TarotTable::BEST);
    const int charm = player().charm(), gold = player().gold(), bill = player().bill();
    playToTheVerdict();

    EXPECT_TRUE(shows("Tokyo Superstar!"));
    EXPECT_EQ(textOf("goldField"), "+13,000");
    EXPECT_EQ(object("opponent").saturation, 0);
    press("buttonClose");
    waitForPage(Constant::MISSION);
    EXPECT_EQ(player().charm() - charm, 2600);
    EXPECT_EQ(player().gold() - gold, 13000);
    EXPECT_EQ(player().bill() - bill, 39);
    EXPECT_EQ(player().superstarLevel(), 1);
    EXPECT_EQ(player().superstarClear(), 0);
}

TEST_F(ContestTest, TheGrandSlamIsKeptWhenSheQuitsOnTheWinPopup) {
    start();
    arrive(4);
    dressUp();
    const int stamina = player().totalMaxStamina();
    playToTheVerdict();
    const ItemData& prize = *avatar().itemTable().search(266);
    ASSERT_GT(prize.maxStamina, 0);
    // Checked with the win popup still open: the prize already counts, so quitting here does not
    // lose it.
    EXPECT_EQ(player().totalMaxStamina(), stamina + prize.maxStamina);

    restart();
    EXPECT_EQ(player().superstarClear(), 1);
    EXPECT_EQ(player().getQuest(ConfigConstant::QUEST_SUPERSTAR), 1);
    EXPECT_EQ(avatar().ownedList().getOwned(266), 1);
}

TEST_F(ContestTest, TheThirdGrandSlamGivesTheEyesAndOpensThreeCases) {
    start();
    arrive(4, 2);
    dressUp();
    EXPECT_TRUE(isShown("imageMC"));
    playToTheVerdict();
    press("buttonClose");
    // The button goes away with the win popup and returns once the grand slam's popup is ready.
    EXPECT_FALSE(canTap("buttonClose"));
    waitFor("buttonClose");
    EXPECT_TRUE(isShown("slot3.prize"));
    EXPECT_FALSE(isShown("slot4.prize"));
    press("buttonClose");
    waitForPage(Constant::MISSION);
    EXPECT_EQ(player().superstarClear(), 3);
    EXPECT_EQ(avatar().ownedList().getOwned(530), 1);
    EXPECT_EQ(avatar().ownedList().getOwned(459), 0);
}

TEST_F(ContestTest, AfterSixGrandSlamsTheLastCityIsAPlainWin) {
    start();
    arrive(4, 6);
    dressUp();
    playToTheVerdict();
    press("buttonClose");
    // One close leads straight back to the day, with no grand slam popup between; the clears stay
    // at six.
    waitForPage(Constant::MISSION, 2s);
    EXPECT_EQ(player().superstarLevel(), 5);
    EXPECT_EQ(player().superstarClear(), 6);
    EXPECT_EQ(player().getQuest(ConfigConstant::QUEST_SUPERSTAR), 0);
}

TEST_F(ContestTest, WithoutItsTableItSaysSoAndReturnsToTheDay) {
    start();
    SuperItemTable* table = &SuperItemTable::getInstance();
    // The singleton is replaced in its own storage, so getInstance() goes on returning the same
    // address, now with an empty table.
    std::destroy_at(table);
    std::construct_at(table, Xml{});
    arrive();
    EXPECT_TRUE(shows(texts().BATTLE_ERROR()));
    press("popup.buttonClose");
    waitForPage(Constant::MISSION);
}

GLIMMORA_TOUR_OF(Contest<Tour>, GrandSlam) {
    start();
    // Five slams behind her make this the sixth, the last that still gets its own popup.
    arrive(4, 5);
    dressUp();
    wait(600ms);
    stop("super_welcome");
    press("buttonStart");
    stop("super_intro");
    press("buttonNext");
    stop("super_rules");
    press("buttonNext");
    passRound(*this);
    wait(1350ms);
    stop("super_pose");
    wait(1300ms);
    stop("super_judges");
    passRound(*this);
    passRound(*this);
    waitForText("totalField", StringUtil::setNotation(avatar().wearItemsPrice()));
    stop("super_board");
    waitForText("myField2", StringUtil::setNotation(avatar().wearItemsPrice()));
    stop("super_result");
    waitFor("buttonClose");
    wait(1s);
    stop("super_win");
    press("buttonClose", 3400ms);
    stop("super_grand_slam");
}

GLIMMORA_TOUR_OF(Contest<Tour>, LostContest) {
    start();
    // The city differs by language, as that many cities count as won.
    arrive(static_cast<int>(language()));
    goToRules();
    press("buttonNext", 4800ms);
    stop("super_symbol");
    const auto symbols = watchSymbols(*this);
    wait(1500ms);
    pickSymbol(*this, symbols[0]);
    stop("super_answer");
    // The first symbol again is the wrong answer in second place and ends the round.
    pickSymbol(*this, symbols[0]);
    wait(1800ms);
    stop("super_fall");
    // No more picks are made, so the remaining rounds run out by the clock, hence the long limit.
    waitUntil([] { return isShown("opponent"); }, 90s);
    wait(1s);
    stop("super_host");
    waitFor("buttonClose");
    wait(1s);
    stop("super_lose");
}

}  // namespace
}  // namespace glimmora::superstar
