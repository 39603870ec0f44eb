/*
 * Plays whole dates on the headless screen and checks what they do to the player, the save and the
 * page shown. `Visitor` holds the moves that the tests and the picture tour share: `meet` makes a
 * new player and opens a man's card, `beginDate` goes on to the first question, and `comesUp` and
 * `points` wait for a question and for its result. Because `meet` creates the player anew,
 * stamina, gold or day records that a test wants to set must be set after it. Chris and Josh are a
 * matter of luck, so their tests repeat dates until the outcome they need turns up, while Ryan can
 * be beaten by following the cups.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "features/club/AbstractDate.h"
#include "features/club/ChoiceMan.h"
#include "features/club/ClubData.h"
#include "features/club/DateMan.h"
#include "features/club/Outcomes.h"
#include "features/club/SelectMan.h"
#include "harness/GameTest.h"
#include "harness/Moves.h"
#include "model/TarotTable.h"
#include "platform/HeadlessHost.h"
#include "ui/Gauge.h"
#include "util/Numbers.h"

namespace glimmora::club {
namespace {

using namespace ConfigConstant;

/// Plays the club as a player does, by what is on the screen.
template <class Fixture>
class Visitor : public Fixture {
protected:
    using Fixture::isShown, Fixture::object, Fixture::open, Fixture::player, Fixture::press, Fixture::textOf,
        Fixture::wait, Fixture::waitFor, Fixture::waitUntil;

    /// A new run in a so-so week, in which she has come this far with one man.
    void meet(Man man, int loveLevel) {
        // A new player has no visit to the club on record, so one test can play many dates in a
        // row. The tarot is set because fortune changes both the points and the pay.
        player().create("Tester");
        player().setTarot(TarotTable::NORMAL);
        player().setClubOpened(true);
        for (int i = 0; i < loveLevel; ++i) player().addClubLevel(man);
        open(Constant::CLUB);
        press("button_" + nameOf(man));
    }

    // The first OK pays the fee on the card and brings the introduction, the second starts the
    // date.
    void beginDate(Man man, int loveLevel) {
        meet(man, loveLevel);
        press("button_ok");
        press("button_ok");
    }

    // The reward panel comes after a lost date as well as a won one. They differ in the gold,
    // which is "0" for a loss and something like "+1,200" for a win.
    bool isOver() { return isShown("rewardMC"); }
    bool hasWon() { return isOver() && textOf("goldField") != "0"; }

    /// Cheaper than `canTap`, for polling.
    bool isLive(const std::string& path) {
        if (!isShown(path)) return false;
        // Climbs from the object to the root and stops at the first one that takes no mouse input.
        // Running out of parents, with `part` null, means that nothing on the way blocks it.
        const DisplayObject* part = &object(path);
        while (part && part->mouseEnabled) part = part->parent();
        return !part;
    }

    /// False when the date ends before that can be tapped.
    bool comesUp(const std::string& path) {
        // Waiting for the button alone would hang on a date that has just been decided, so the end
        // of the date stops the wait too. It also wins if both are true at once.
        waitUntil([&] { return isOver() || isLive(path); });
        return !isOver();
    }

    /// Waits for what the last answer was worth.
    int points() {
        // A gain and a loss have separate labels, and the loss carries its minus sign, so the
        // result can be added to a score as it is.
        waitUntil([&] { return isShown("scoreMC.textField") || isShown("lossMC.textField"); });
        return parseInt(textOf(isShown("scoreMC.textField") ? "scoreMC.textField" : "lossMC.textField"));
    }

    // Names the move that a frame of the shuffle belongs to. The last label at or before the frame
    // wins, so the labels must be listed in the order of the timeline. A frame before the first
    // label gives an empty name.
    static std::string moveAt(int frame) {
        const auto& shuffle = dynamic_cast<Clip&>(*object("putupMC").parent()->find("shuffleMC"));
        std::string move;
        for (const char* each : {"a01", "a12", "a02", "b01", "b12", "b02", "c01", "c12", "c02", "x01", "x12", "x02"}) {
            if (shuffle.frameOf(each) <= frame) move = each;
        }
        return move;
    }

    /// Gives the place where the ball ends up.
    int followCups() {
        // The frames are turned into names at once, while the shuffle clip is still there to be
        // asked. The names pile up over rounds and dates until a test clears `_moves`.
        const moves::Shuffle seen = moves::followCups(*this);
        for (const int frame : seen.moves) _moves.push_back(moveAt(frame));
        return seen.place;
    }

    /// Wins a date with Ryan, and gives the rounds it took.
    int beatRyan() {
        // Counts from the round in progress, so rounds played before the call are not included.
        // Each right cup is worth 25, which holds for the NORMAL fortune that `meet` sets.
        int rounds = 0;
        for (; !isOver(); ++rounds) {
            press("button" + std::to_string(followCups()));
            EXPECT_EQ(points(), 25);
            // Without this wait the loop would go on while the answered round is still on the
            // screen, and would look for cups that are not being shuffled yet.
            waitUntil([&] { return isOver() || isShown("shuffleMC"); });
        }
        return rounds;
    }

    /// Dates Josh at the last level until luck is with her.
    void winJosh() {
        // The limit keeps a date that can no longer be won from running forever. The assertion
        // below then reports it.
        for (int date = 0; date < 200 && !hasWon(); ++date) {
            beginDate(JOSH, 9);
            // Must follow `beginDate`, which creates the player with gold of her own. From 0, the
            // gold at the end is exactly what was won.
            player().setGold(0);
            // Deeds and drinks take turns, so even rounds offer the hug and odd rounds the milk.
            for (int round = 0; comesUp(round % 2 ? "button_milk" : "button_hug"); ++round) {
                press(round % 2 ? "button_milk" : "button_hug");
            }
        }
        ASSERT_TRUE(hasWon());
    }

    /// The cup moves seen.
    std::vector<std::string> _moves;
};

// The game is started in the constructor, so that a test can begin with `meet` or `open`.
class ClubTest : public Visitor<GameTest> {
protected:
    ClubTest() { start(); }

    static const std::string& music() { return SoundManager::getInstance().music(); }

    /// Plays dates of pure chance until one was won and one lost. Each must end as the points shown add up.
    void winAndLose(Man man, int level, int cutline, int rounds, const std::function<bool(int round)>& answer) {
        std::set<bool> outcomes;
        for (int date = 0; date < 20 && outcomes.size() < 2; ++date) {
            beginDate(man, level);
            int score = 0;
            int round = 0;
            for (; answer(round); ++round) {
                ASSERT_LT(score, cutline) << "the date went on after it was won";
                // Stops at 0 as the hearts do: a wrong answer at the very start costs nothing.
                score = std::max(0, score + points());
            }
            const bool won = score >= cutline;
            EXPECT_EQ(hasWon(), won);
            // A win may come early, but a loss is only declared when the rounds have run out.
            EXPECT_TRUE(won ? round <= rounds : round == rounds) << round;
            // `won` counts as 1 or 0 here, so a lost date must leave the level as it was.
            EXPECT_EQ(player().getClubLevel(man), level + won);
            EXPECT_EQ(player().getMissionRecord(MISSION_CLUB), 1);
            outcomes.insert(won);
        }
        EXPECT_EQ(outcomes.size(), 2U);
    }
};

// A refusal is not remembered, so the next visit asks again. Acceptance is, and the last visit
// goes straight to the men.
TEST_F(ClubTest, TheHostAsksAgainUntilTheChallengeIsAccepted) {
    open(Constant::CLUB);
    press("button_no");
    press("button_leave");
    EXPECT_EQ(page(), Constant::MISSION);
    EXPECT_FALSE(player().clubOpened());

    open(Constant::CLUB);
    press("button_yes");
    EXPECT_TRUE(player().clubOpened());
    EXPECT_FALSE(canTap("button_no"));
    press("button_enter");
    press("button_josh");
    press("button_close");
    press("button_close");
    EXPECT_EQ(page(), Constant::MISSION);
    // Looking at a card and leaving is no date, so the day's visit is still to be had.
    EXPECT_EQ(player().getMissionRecord(MISSION_CLUB), 0);

    open(Constant::CLUB);
    EXPECT_TRUE(canTap("button_chris"));
}

// The fee depends on the level of the player, not on her seven marks with Ryan.
TEST_F(ClubTest, TheCardShowsTheMarksWonAndChargesOnlyAFeeSheCanPay) {
    meet(RYAN, 7);
    for (int i = 0; i < ClubData::TOTAL_MARK; ++i) {
        EXPECT_EQ(isShown("mark" + std::to_string(i) + ".gem"), i < 7) << i;
    }
    const int fee = ClubData::getFee(player().level());
    EXPECT_EQ(textOf("fee"), std::to_string(fee));

    // One short of the fee. The refusal must take nothing, and after it the card's OK stays dead
    // until the card is opened again.
    player().setStamina(fee - 1);
    press("button_ok");
    press("buttonCancel");
    EXPECT_EQ(player().stamina(), fee - 1);
    EXPECT_FALSE(canTap("button_ok"));
    press("button_close");
    press("button_ryan");
    press("button_ok");
    press("buttonBuy");
    EXPECT_EQ(page(), Constant::GUIDE_ENERGY);

    meet(RYAN, 7);
    // Exactly the fee is enough, and leaves 0.
    player().setStamina(fee);
    press("button_ok");
    EXPECT_EQ(player().stamina(), 0);
    EXPECT_EQ(textOf("textField"), texts().CLUB_INTRO_RYAN());
}

TEST_F(ClubTest, EachManIntroducesHimselfInHisOwnFrameWithHisWordsAndAnOKAlone) {
    const std::pair<Man, std::string> introductions[] = {
        {CHRIS, texts().CLUB_INTRO_CHRIS()}, {RYAN, texts().CLUB_INTRO_RYAN()}, {JOSH, texts().CLUB_INTRO_JOSH()}};
    for (const auto& [man, words] : introductions) {
        meet(man, 0);
        press("button_ok");
        // Frames count from 1 and the men from 0.
        EXPECT_EQ(objectAs<Clip>("explainMC").currentFrame(), man + 1);
        std::vector<std::string> said;
        for (const auto& seen : headless::visibleTexts()) {
            if (seen.path.find("explainMC") != std::string::npos) said.push_back(seen.text);
        }
        // The match is exact in number, so a text left over from another man's frame fails it.
        EXPECT_THAT(said, testing::UnorderedElementsAre(headless::asRead(words), "OK")) << nameOf(man);
    }
}

// Which balloon is right is not known here, so the taps are a guess that favours the left: right
// in rounds 0, 3, 6 and 9, left in the others.
TEST_F(ClubTest, ChrisAsksEachTopicOnceAndCanBeWonAndLost) {
    std::set<std::string> topics;
    winAndLose(CHRIS, 9, 90, 10, [&](int round) {
        // `winAndLose` plays several dates through this same lambda, and a topic may return in a
        // new date.
        if (round == 0) topics.clear();
        if (!comesUp("balloon_left")) return false;
        wait(300ms);
        EXPECT_TRUE(topics.insert(textOf("question")).second);
        tap(round % 3 ? "balloon_left" : "balloon_right");
        // Both balloons must be dead straight after the tap, or a second tap could answer twice.
        EXPECT_FALSE(canTap("balloon_left") || canTap("balloon_right"));
        wait(600ms);
        return true;
    });
}

TEST_F(ClubTest, JoshOffersDeedsAndDrinksByTurnsAndCanBeWonAndLost) {
    // One choice for each of the seven rounds, deeds at even places and drinks at odd ones. A
    // wrong order would leave `comesUp` waiting for a button that is not offered.
    const std::array choices{"kiss", "beer", "hug", "wine", "dance", "milk", "kiss"};
    winAndLose(JOSH, 5, 70, 7, [&](int round) {
        const std::string button = std::string("button_") + choices[round % choices.size()];
        if (!comesUp(button)) return false;
        press(button, 2s);
        EXPECT_FALSE(canTap(button));
        EXPECT_FALSE(isShown("resultMC")) << "the scene comes first";
        return true;
    });
}

// Each right cup gives 25, so the rounds show how much a level asks for: two make 50, three 75 and
// five 125. The letters in `speeds` are the first letters of the moves allowed at that level.
TEST_F(ClubTest, WhoeverFollowsTheDrawnCupsFindsTheBall) {
    const struct {
        int level, rounds, moves;
        std::string_view speeds;
    } dates[] = {{0, 2, 5, "ab"}, {1, 2, 5, "ab"},  {2, 2, 5, "ab"}, {3, 3, 8, "bc"},
                 {5, 3, 8, "bc"}, {6, 3, 10, "cx"}, {9, 5, 10, "cx"}};
    std::set<std::string> seen;
    for (const auto& date : dates) {
        SCOPED_TRACE(date.level);
        _moves.clear();
        beginDate(RYAN, date.level);
        EXPECT_EQ(beatRyan(), date.rounds);
        // Two rounds of 5 moves must have left 10 names, five rounds of 10 moves 50.
        EXPECT_EQ(std::ssize(_moves), date.rounds * date.moves);
        EXPECT_EQ(player().getClubLevel(RYAN), date.level + 1);
        // An empty name fails as well, since its `move[0]` is the null character, which no
        // `speeds` contains.
        for (const auto& move : _moves) EXPECT_NE(date.speeds.find(move[0]), std::string_view::npos) << move;
        seen.insert(_moves.begin(), _moves.end());
    }
    // The seven dates together must have used every one of the 12 labels that `moveAt` knows.
    EXPECT_EQ(seen.size(), 12U);
}

// The win lifts Ryan from 3 to 4, but 1200 and 600 are the pay for 3. It is not the last level, so
// no proposal follows and OK leads back to the day.
TEST_F(ClubTest, AWonDatePaysByTheLevelBeforeItAndClosesTheClubForTheDay) {
    beginDate(RYAN, 3);
    const int gold = player().gold();
    const int charm = player().charm();
    beatRyan();
    EXPECT_EQ(textOf("goldField"), "+1,200");
    EXPECT_EQ(textOf("charmField"), "+600");
    EXPECT_EQ(player().gold(), gold + 1200);
    EXPECT_EQ(player().charm(), charm + 600);
    EXPECT_EQ(player().getQuest(QUEST_PROPOSE), 0);
    press("button_ok");
    EXPECT_EQ(page(), Constant::MISSION);
    EXPECT_EQ(player().getMissionRecord(MISSION_CLUB), 1);
}

TEST_F(ClubTest, WrongCupsAndTimeOutsLoseRyanAfterSevenRounds) {
    beginDate(RYAN, 0);
    const int gold = player().gold();
    // One right cup first, so that there are points to lose: 25, then six times -4, leaves 1.
    press("button" + std::to_string(followCups()));
    for (int round = 1; round < 7; ++round) {
        const int ball = followCups();
        // Read before the answer, so it shows the losses of earlier rounds: 25 / 40 in round 1 and
        // 5 / 40 in round 6.
        EXPECT_NEAR(objectAs<Gauge>("gaugeMC").factor(), (25 - 4 * (round - 1)) / 40.0, 1e-6);
        // Odd rounds choose a wrong cup, even rounds let the time run out. Both cost 4.
        if (round % 2) press("button" + std::to_string((ball + 1) % 3));
        EXPECT_EQ(points(), -4);
        EXPECT_FALSE(canTap("button0") || isShown("countMC"));
    }
    waitFor("button_ok", 4s);
    EXPECT_EQ(textOf("charmField"), "0");
    EXPECT_EQ(player().gold(), gold);
    EXPECT_EQ(player().getClubLevel(RYAN), 0);

    wait(1s);
    // The finger goes down and is not lifted, and the page must change within a second all the
    // same.
    driver().down(object("button_ok").localToGlobal({}));
    waitForPage(Constant::MISSION, 1s);
    EXPECT_EQ(player().getMissionRecord(MISSION_CLUB), 1);
}

TEST_F(ClubTest, ADeathAfterALostDateKeepsItsFeeAndTheDaysVisit) {
    beginDate(RYAN, 0);
    // Read after `beginDate`, so the fee is already gone from it.
    const int stamina = player().stamina();
    for (int round = 0; round < 7; ++round) {
        press("button" + std::to_string((followCups() + 1) % 3));
        points();
    }
    waitFor("button_ok", 4s);
    ASSERT_FALSE(hasWon());
    // Nothing has been pressed on the outcome yet, so the fee and the visit must be in the save by
    // the time it shows.
    kill();

    launch();
    EXPECT_EQ(player().stamina(), stamina);
    EXPECT_EQ(player().getMissionRecord(MISSION_CLUB), 1);
}

// With no endings behind her the prince is Josh, so the tenth level with Ryan brings a proposal
// from the wrong man. The 10000 is the pay of the date alone, with no prize on top.
TEST_F(ClubTest, ACommonersProposalLosesTheChallenge) {
    beginDate(RYAN, 9);
    player().setGold(0);
    beatRyan();
    press("button_ok");
    EXPECT_EQ(music(), FXConstant::BGM_CLUB_PROPOSE);
    press("button_ok");
    EXPECT_EQ(music(), FXConstant::BGM_CLUB_GAMEOVER);
    press("button_close");
    EXPECT_EQ(page(), Constant::MISSION);
    EXPECT_EQ(player().gold(), 10000);
    EXPECT_EQ(player().finish(), EndingTable::HOUSEWIFE);
}

TEST_F(ClubTest, ThePrincesProposalWinsThePrizeOnce) {
    winJosh();
    press("button_ok");
    EXPECT_EQ(music(), FXConstant::BGM_CLUB_PRINCE);
    press("button_ok");
    EXPECT_EQ(music(), FXConstant::BGM_CLUB_WIN);
    press("button_getGold");
    EXPECT_EQ(page(), Constant::MISSION);
    // Josh's pay of 30000 and the prize of 100000. The prize is already hers on the success
    // screen, so a second payment by this button would make 230000.
    EXPECT_EQ(player().gold(), 130000);
    EXPECT_EQ(player().finish(), EndingTable::PRINCESS);
}

/// What is drawn ahead for a screen must be what the screen then shows, or it is drawn for nothing.
void expectSketchOf(const DisplayObject& screen, const Clip& sketch) {
    const auto shown = graphicsOf(screen);
    const auto sketched = graphicsOf(sketch);
    // An empty sketch would pass the next check whatever the screen shows. `includes` also needs
    // both lists in sorted order.
    EXPECT_FALSE(sketched.empty());
    EXPECT_TRUE(std::ranges::includes(shown, sketched)) << "the sketch holds graphics that its screen does not show";
}

// The sketches are compared in the order in which a visit reaches the screens: the choice, the
// card, the introduction, the game and the outcome.
TEST_F(ClubTest, EachScreenIsSketchedFromTheGraphicsItWillShow) {
    player().create("Tester");
    player().setClubOpened(true);
    open(Constant::CLUB);
    expectSketchOf(object("containerMC"), *ChoiceMan::sketch());
    for (const Man man : {CHRIS, RYAN, JOSH}) {
        SCOPED_TRACE(nameOf(man));
        meet(man, 3);
        expectSketchOf(object("containerMC"), *SelectMan::sketch(man));
        press("button_ok");
        expectSketchOf(object("containerMC"), *DateMan::sketch(man));
        press("button_ok");
        expectSketchOf(object("containerMC"), *DateMan::sketchGame(man));
    }
    beginDate(RYAN, 9);
    beatRyan();
    expectSketchOf(object("containerMC"), *AbstractOutcome::sketch(RYAN, true));
}

TEST_F(ClubTest, QuittingOnTheSuccessScreenKeepsThePrize) {
    winJosh();
    // Leaves before the proposal has been seen or the prize button pressed. The level and the
    // whole 130000 must come back from the save.
    restart();
    EXPECT_EQ(player().getClubLevel(JOSH), 10);
    EXPECT_EQ(player().gold(), 130000);
}

GLIMMORA_TOUR_OF(Visitor<Tour>, Club) {
    start();
    open(Constant::CLUB);
    stop("club_welcome");
    press("button_no");
    stop("club_refused");
    open(Constant::CLUB);
    press("button_yes");
    stop("club_accepted");
    press("button_enter", 1s);
    stop("club_lobby");

    for (const Man man : {RYAN, JOSH, CHRIS}) {
        // The men differ in number, so each card is pictured with a different count of marks.
        meet(man, 4 + man);
        wait(1s);
        stop("club_card_" + nameOf(man));
        press("button_ok");
        stop("club_intro_" + nameOf(man));
    }
    meet(CHRIS, 9);
    press("button_ok");
    press("button_ok", 1600ms);
    stop("club_chris_greeting");
    wait(2200ms);
    stop("club_chris_ready");
    // Goes on answering until the date ends, but pictures a gain and a loss once each, whichever
    // comes first. The question is pictured while one of the two is still missing.
    for (std::set<bool> seen; comesUp("balloon_left");) {
        wait(400ms);
        if (seen.size() == 1) stop("club_chris_question");
        press("balloon_left", 1400ms);
        if (const bool right = points() > 0; seen.insert(right).second)
            stop(right ? "club_chris_up" : "club_chris_down");
    }

    beginDate(RYAN, 9);
    followCups();
    wait(600ms);
    stop("club_ryan_question");
    wait(2s);
    stop("club_ryan_countdown");
    // No cup is chosen, so this waits for the time to run out and the loss to show. The right cup
    // is kept for the next round.
    points();
    wait(550ms);
    stop("club_ryan_down");
    press("button" + std::to_string(followCups()), 1200ms);
    stop("club_ryan_up");
    beatRyan();
    wait(2s);
    stop("club_success");
    press("button_ok", 2s);
    stop("club_propose");
    press("button_ok");
    stop("club_game_over");

    beginDate(JOSH, 9);
    for (const std::string choice : {"kiss", "beer", "hug", "wine", "dance", "milk", "hug"}) {
        // Enough right answers end the date early, and then there are no more buttons to picture.
        if (!comesUp("button_" + choice)) break;
        wait(1s);
        if (choice == "dance" || choice == "milk") stop("club_josh_before_" + choice);
        press("button_" + choice, 1700ms);
        stop("club_josh_" + choice);
        const bool right = points() > 0;
        wait(900ms);
        stop(right ? "club_josh_up" : "club_josh_down");
    }
    waitFor("button_ok");
    wait(2s);
    stop("club_failure");
    winJosh();
    press("button_ok", 2s);
    stop("club_prince");
    press("button_ok");
    stop("club_congratulations");
}

}  // namespace
}  // namespace glimmora::club
