/*
 * Drives the guide pages through the GuideTest fixture and checks where their buttons lead, what
 * they show and what they charge or pay. A typical case sets up the player, opens a page with
 * optional info values, and then either uses leaveBy, which hands back the request for the next
 * page, or press, after which page() and the player tell what came of it. The player lives on
 * between the pages of one test, so loops set the level, stamina or gold again before each page.
 * The tour at the end checks no values; it walks through the scenes and stops at named points.
 */
#include "GuideTest.h"
#include "model/TarotTable.h"
#include "net/CloudInfo.h"

namespace glimmora::guide {
namespace {

using namespace Constant;
using Scenes = GuideTest;

TEST_F(Scenes, EveryButtonLeadsWhereItShould) {
    const struct {
        const char* page;
        const char* button;
        const char* target;
    } exits[] = {
        {GUIDE_INTRO, "buttonNext", GUIDE_NEWNAME},
        {GUIDE_NEWNAME, "buttonBack", INTRO},
        {GUIDE_START, "buttonNext", START},
        {GUIDE_MAKEUP_START, "buttonNext", MAKEUP},
        {GUIDE_MAKEUP_GOOD, "buttonNext", CHECK_EVENT},
        {GUIDE_URGE, "buttonNext", CHECK_EVENT},
        {GUIDE_ORDER_START, "buttonNext", ORDER},
        {GUIDE_ORDER_FINISH, "buttonNext", MISSION},
        {GUIDE_GAME_START, "buttonBack", MISSION},
        {GUIDE_GAME_FINISH, "buttonNext", MISSION},
        {GUIDE_CLEAN_LOSE, "buttonNext", MISSION},
        {GUIDE_COORDI_START, "buttonBack", CHECK_EVENT},
        {GUIDE_SHOP_START, "buttonBack", MISSION},
        {GUIDE_CLUB_START, "buttonNext", CLUB},
        {GUIDE_STUDY_START, "buttonBack", MISSION},
        {GUIDE_PARTY_START, "buttonOK", PARTY_LIST},
        {GUIDE_PARTY_START, "buttonCancel", MISSION},
        {GUIDE_PARTY_DENIED, "buttonDress", MYROOM},
        {GUIDE_BATTLE_START, "buttonClose", GUIDE_BATTLE_GIVEUP},
        {GUIDE_BATTLE_GIVEUP, "buttonNext", SLEEP},
        {GUIDE_CLOUD_UPDATED, "buttonNext", GUIDE_CLOUD_START},
        {GUIDE_CLOUD_START, "buttonOK", CLOUD_INDEX},
        {GUIDE_ENDING, "button0", ENDING},
    };
    // Each row opens its own page first, so no row depends on where the one before it led.
    for (const auto& each : exits) {
        open(each.page);
        EXPECT_EQ(leaveBy(each.button).page, each.target) << each.page;
    }
}

// A button still at alpha 0 must already take taps. The ASSERT ends the test there if it does not,
// since leaving by it would then tell nothing.
TEST_F(Scenes, TheGreetingCanBeSkippedBeforeItsButtonFadesIn) {
    open(GUIDE_INTRO, {{"next", START}});
    EXPECT_EQ(object("buttonNext").alpha, 0);
    ASSERT_TRUE(canTap("buttonNext"));
    EXPECT_EQ(leaveBy("buttonNext").page, START);
}

TEST_F(Scenes, TheGreetingFollowsTheWayItIsToldIfThereIsSuchAPage) {
    // An empty, blank or unknown name falls back to GUIDE_NEWNAME, and so does "Mission", because
    // the names are matched with their case. START is a known page but ends on TAROT: page() tells
    // where the game came to rest, while leaveBy in the test above sees the START that was asked
    // for.
    const std::pair<std::string, std::string> ways[] = {
        {"", GUIDE_NEWNAME},        {"\t", GUIDE_NEWNAME}, {"no_such_page", GUIDE_NEWNAME},
        {"Mission", GUIDE_NEWNAME}, {MISSION, MISSION},    {START, TAROT},
    };
    for (const auto& [next, expected] : ways) {
        open(GUIDE_INTRO, {{"next", next}});
        press("buttonNext");
        EXPECT_EQ(page(), expected) << '"' << next << '"';
    }
}

TEST_F(Scenes, AFeeIsTakenOnlyWhenItCanBePaidInFull) {
    const std::tuple<const char*, int, const char*> entries[] = {
        {GUIDE_GAME_START, 3, GAME}, {GUIDE_CLEAN_START, 3, CLEAN}, {GUIDE_COORDI_START, 11, COORDI_START}};
    setLevel(20);
    for (const auto& [entry, fee, target] : entries) {
        SCOPED_TRACE(entry);
        // One short of the fee, for example 10 for a fee of 11: the button must bring up popupBuy,
        // and cancelling it must leave the 10 untouched.
        player().setStamina(fee - 1);
        open(entry);
        EXPECT_EQ(textOf("feeField"), "-" + std::to_string(fee));
        press("buttonNext");
        press("popupBuy.buttonCancel");
        EXPECT_EQ(player().stamina(), fee - 1);

        // The same page is still open after the cancelled popup. Exactly the fee is enough, so the
        // border lies between fee - 1 and fee, and the stamina ends at 0.
        player().setStamina(fee);
        EXPECT_EQ(leaveBy("buttonNext").page, target);
        EXPECT_EQ(player().stamina(), 0);
    }
}

TEST_F(Scenes, AWinIsPaidOnceAtTheLevelHeldBeforeIt) {
    player().setTarot(TarotTable::BEST);
    for (const char* result : {GUIDE_GAME_FINISH, GUIDE_CLEAN_WIN}) {
        // Set again for each result page, so that the sums of the second do not depend on what the
        // first win did to the player.
        setLevel(25);
        player().setGold(0);
        const int charm = player().charm();
        open(result);
        EXPECT_EQ(textOf("charmField"), "+975");
        EXPECT_EQ(textOf("goldField"), "+1,625");
        press("buttonNext");
        // The page has been opened and left once, so a gain of exactly 975 shows that the two
        // together pay a single time, and the same sum that was displayed.
        EXPECT_EQ(player().charm(), charm + 975);
        EXPECT_EQ(player().gold(), 1625);
    }
}

TEST_F(Scenes, MakeupResultsShowButDoNotPay) {
    const int gold = player().gold();
    // The values come in different types on purpose: charm as a string and gold as a fraction.
    // Both must show as whole numbers, and 3900.7 is cut to 3,900, not rounded up to 3,901.
    open(GUIDE_MAKEUP_GOOD, {{"charm", "650"}, {"gold", 3900.7}});
    EXPECT_EQ(textOf("rewardMC.charmField"), "+650");
    EXPECT_EQ(textOf("rewardMC.goldField"), "+3,900");
    // Checks that the reward row is centred on its parent's origin. The left side is where the
    // gold text ends and the right side mirrors where the row begins: a row starting at -150 must
    // end at 150, give or take 1.
    EXPECT_NEAR(
        object("rewardMC").x + object("rewardMC.goldField").x + objectAs<TextField>("rewardMC.goldField").textWidth(),
        -object("rewardMC").x, 1);
    EXPECT_EQ(player().gold(), gold);

    // With no info the charm counts as zero, which is written without a plus sign.
    open(GUIDE_MAKEUP_BAD);
    EXPECT_EQ(textOf("rewardMC.charmField"), "0");
}

TEST_F(Scenes, MissedFliesAreCountedOnlyWhenSomeWereCaught) {
    // No totalFly is given here, and 3 caught leave 2 missed, which fits a total of 5. With none
    // caught the page shows another text, even when the total is passed.
    open(GUIDE_GAME_FAILED, {{"catchFly", 3}});
    EXPECT_TRUE(shows(texts().GUIDE_GAME_LOSE()));
    EXPECT_EQ(textOf("missField"), "2");

    open(GUIDE_GAME_FAILED, {{"catchFly", 0}, {"totalFly", 5}});
    EXPECT_TRUE(shows(texts().GUIDE_GAME_CUTOFF()));
}

TEST_F(Scenes, TheDayBonusIsPaidOnGoingOnAndOnlyIfEarned) {
    const auto wealth = [] { return std::tuple(player().charm(), player().gold(), player().bill()); };
    open(GUIDE_BONUS_FAILED);
    EXPECT_EQ(leaveBy("buttonNext").page, GUIDE_BATTLE_START);
    open(GUIDE_BONUS);
    // Read after the failed page was left and while the bonus page is merely open, so neither of
    // these may have paid anything. Leaving by the button then adds 200 charm, 1,000 gold and 1
    // bill.
    EXPECT_EQ(wealth(), std::tuple(0, 30'000, 200));
    EXPECT_EQ(leaveBy("buttonNext").page, GUIDE_BATTLE_START);
    EXPECT_EQ(wealth(), std::tuple(200, 31'000, 201));
}

TEST_F(Scenes, GivingUpChargesAtOnceAndShowsTheFullPenalty) {
    setLevel(4);
    // Less than the penalty of 200, so the page must show the full sum while the gold stops at 0
    // instead of going negative. No button is pressed: opening the page is what charges.
    player().setGold(20);
    const int charm = player().charm();
    open(GUIDE_BATTLE_GIVEUP);
    EXPECT_EQ(textOf("rewardMC.goldField"), "-200");
    EXPECT_EQ(player().gold(), 0);
    EXPECT_EQ(player().charm(), charm - 400);
}

TEST_F(Scenes, ShoppingOpensOnTheCityOfTheLevel) {
    setLevel(40);
    open(GUIDE_SHOP_START);
    const auto request = leaveBy("buttonNext");
    EXPECT_EQ(request.page, SHOPLIST);
    EXPECT_EQ(request.info.whole("city"), ConfigConstant::SEOUL);
}

TEST_F(Scenes, ALessonNeedsALanguageAndTheKindsComeInTurn) {
    open(GUIDE_STUDY_START);
    press("buttonNext");
    // An empty page name means that no page was asked for. Without a language the second press
    // raises the message instead of leading to a list.
    EXPECT_EQ(leaveBy("buttonNext").page, "");
    EXPECT_TRUE(shows(texts().LESSON_LANGUAGE()));
    press("popup.buttonClose");
    press("languageMC.button1");
    EXPECT_EQ(player().lessonLanguage(), Language::JAPANESE);

    // Each lessonWin moves the turn on by one: ids 0, 1 and 2 of the word list, then the story
    // list with id 0, and the fifth round starts again at the first. Leaving out the win would
    // offer the same kind again.
    for (const auto& [list, kind] :
         {std::pair{VOCA_LIST, 0}, {VOCA_LIST, 1}, {VOCA_LIST, 2}, {STORY_LIST, 0}, {VOCA_LIST, 0}}) {
        open(GUIDE_STUDY_START);
        EXPECT_EQ(leaveBy("buttonNext").page, "");
        const auto request = leaveBy("buttonNext");
        EXPECT_EQ(request.page, list);
        EXPECT_EQ(request.info.whole("id"), kind);
        player().lessonWin();
    }
}

TEST_F(Scenes, APartyOutingCountsNewFollowersFromZero) {
    // A leftover count that opening the party page must clear; the 1,234 it shows comes from the
    // info passed in.
    player().addTempFollow(5);
    open(GUIDE_PARTY_START, {{"id", 4}, {"follow", 1234}}, 2s);
    EXPECT_EQ(player().tempFollow(), 0);
    EXPECT_EQ(textOf("followField"), "X 1,234");
    EXPECT_EQ(object("panelMC.gem").children().size(), 1U);
}

TEST_F(Scenes, TheWeeklyReportShowsOnlyTheWeekJustEndedAndStartsTheNext) {
    auto& record = CloudInfo::getInstance();
    // The page is opened for week 42, so a record of week 41 is the one just ended and is
    // reported. A record of week 40 is too old and shows as zeros. Place 0 and BELOW_EVERYONE both
    // mean no rank and show as dashes, while score and wins stay.
    for (const auto& [storedWeek, place, report] : {std::tuple{41, 3, "3|1,250|Win 30 / Loss 12"},
                                                    {41, 0, "--|1,250|Win 30 / Loss 12"},
                                                    {41, CloudInfo::BELOW_EVERYONE, "--|1,250|Win 30 / Loss 12"},
                                                    {40, 3, "--|0|Win 0 / Loss 0"}}) {
        record.resetMyInfo(storedWeek);
        record.updateMyInfo(place, 1250, 30, 12);
        open(GUIDE_CLOUD_UPDATED, {{"inning", 42}});
        EXPECT_EQ(textOf("rankField") + '|' + textOf("scoreField") + '|' + textOf("winField"), report);
        // Opening the page has already moved the record on to week 42 with an empty score, which
        // is why each round has to reset and fill it again.
        EXPECT_EQ(record.inning, 42);
        EXPECT_EQ(record.score, 0);
    }
}

GLIMMORA_TOUR(Guide) {
    start();
    player().setFollow(1234);
    // One set of values serves all the scenes. GUIDE_STUDY_START comes last in the list because
    // the steps after the loop go on from that page.
    const Info info{{"charm", 650}, {"gold", 3900}, {"catchFly", 3}, {"id", 4}, {"follow", 1234}, {"inning", 1}};
    for (const char* scene :
         {GUIDE_INTRO,        GUIDE_START,         GUIDE_MAKEUP_START, GUIDE_MAKEUP_GOOD,  GUIDE_MAKEUP_BAD,
          GUIDE_URGE,         GUIDE_ORDER_START,   GUIDE_ORDER_FINISH, GUIDE_GAME_START,   GUIDE_GAME_FINISH,
          GUIDE_GAME_FAILED,  GUIDE_CLEAN_START,   GUIDE_CLEAN_WIN,    GUIDE_CLEAN_LOSE,   GUIDE_COORDI_START,
          GUIDE_SHOP_START,   GUIDE_CLUB_START,    GUIDE_PARTY_START,  GUIDE_PARTY_DENIED, GUIDE_BONUS,
          GUIDE_BONUS_FAILED, GUIDE_BATTLE_START,  GUIDE_BATTLE_WIN,   GUIDE_BATTLE_LOSE,  GUIDE_BATTLE_GIVEUP,
          GUIDE_CLOUD_START,  GUIDE_CLOUD_UPDATED, GUIDE_ENDING,       GUIDE_STUDY_START}) {
        open(scene, info, 4s);
        stop(scene);
    }
    press("buttonNext", 1s);
    press("languageMC.button0");
    stop("guide_study_language");

    open(GUIDE_NEWNAME);
    stop(GUIDE_NEWNAME);
    press("inputField");
    // Enter is pressed with nothing typed by the tour, to stop at the refusal of the name.
    driver().key("enter");
    stop("guide_newname_refused");

    // Plenty of bill in hand before a pack is pressed, as each shop gets a second stop at its
    // confirmation.
    player().setBill(9999);
    for (const auto& [shop, pack] : {std::pair{GUIDE_GOLDSHOP, "button4"}, {GUIDE_ENERGY, "button3"}}) {
        open(shop);
        stop(shop);
        press(pack);
        stop(std::string(shop) + "_confirm");
    }
}

}  // namespace
}  // namespace glimmora::guide
