/*
 * Tests the rival battle, from the bare rules for stakes and factors up to whole battles played
 * through the screen, and ends with a tour that stops at its stages. The battle tests share a
 * fixture that records her charm, gold and bills once as a test starts; they play rounds and
 * compare the difference with the pot or penalty expected. Some kill and relaunch the game before
 * they compare, so that the figures come from what was saved. Rivals and outfit are put in place
 * before the battle page opens.
 */
#include <algorithm>
#include <memory>

#include "features/battle/BattleConstant.h"
#include "features/battle/BattleGauge.h"
#include "features/battle/BattleRules.h"
#include "harness/GameTest.h"
#include "harness/Moves.h"
#include "ui/SoundManager.h"
#include "util/Numbers.h"

namespace glimmora::battle {
namespace {

/// Worth more than any early rival in any round.
constexpr AvatarInfo COUTURE{101, 264, 386, 457, 529, 632, 746};

Reward wealth() {
    const auto& player = UserInfoManager::getInstance();
    return {player.charm(), player.gold(), player.bill()};
}

/// Puts another list in the place of the running game's.
void replaceRivals(const std::string& items) {
    // The new list is built at the old one's address, so getInstance() goes on returning a valid
    // object. Whatever the old list owned ends here, so no reference to one of its rivals may be
    // used afterwards.
    BattleList* list = &BattleList::getInstance();
    std::destroy_at(list);
    std::construct_at(list, *Xml::parse("<list>" + items + "</list>"));
}

TEST(BattleList, FillsInWhatARowLeavesOutAndKeepsLevelsWithinItself) {
    const BattleList list(
        *Xml::parse("<list><item><name>Ann</name></item>"
                    "<item><name>Bo</name><gold>x</gold><charm>7</charm><bag>702</bag></item></list>"));
    // Positions off either end are held to it: -3 finds the first rival, and 5 the last of the
    // two. Ann's missing gold counts as 1, while Bo's unreadable "x" counts as 0.
    const BattleInfo& ann = *list.getItem(-3);
    EXPECT_EQ(ann.name, "Ann");
    EXPECT_EQ(ann.look, AvatarInfo{});
    EXPECT_EQ(Stake(ann, 0).pot(1), (Reward{0, 1, 0}));

    const BattleInfo& bo = *list.getItem(5);
    EXPECT_EQ(bo.look, AvatarInfo{.bag = 702});
    EXPECT_EQ(Stake(bo, 0).pot(1), (Reward{7, 0, 0}));
}

// Stake 2 makes five times the rival's 50 gold, 250, and a stake off either end uses the nearest
// one. The pot is the prize times 1, 2 and 6. A loss costs as much as that round's pot would pay,
// except in the first round, which takes the gold whole but only half the charm and bills, cut
// toward zero: 45 / 2 gives 22, and 1 / 2 gives 0.
TEST(BattleRules, ThePotAndThePenaltyGrowWithTheRound) {
    const BattleInfo rival{.reward = 45, .gold = 50, .bill = 1};
    const Stake stake(rival, 2);
    EXPECT_EQ(stake.pot(1), (Reward{45, 250, 1}));
    EXPECT_EQ(stake.pot(2), (Reward{90, 500, 2}));
    EXPECT_EQ(stake.pot(3), (Reward{270, 1500, 6}));
    EXPECT_EQ(stake.loss(1), (Reward{-22, -250, 0}));
    EXPECT_EQ(stake.loss(2), (Reward{-90, -500, -2}));
    EXPECT_EQ(stake.loss(3), (Reward{-270, -1500, -6}));
    EXPECT_EQ(Stake(rival, 9).gold(), 250);
    EXPECT_EQ(Stake(rival, -1).gold(), 50);
}

TEST(BattleRules, EachRoundHasItsOwnBandOfFactors) {
    const Random random(1);
    for (const auto& [round, low, high] : {std::tuple{0, 1.0, 1.4}, {1, 1.4, 1.7}, {2, 1.7, 2.5}, {3, 1.0, 1.4}}) {
        std::vector<double> draws(200);
        for (double& draw : draws) draw = BattleConstant::getRivalFactor(round);
        // The least draw must lie between low and low + 0.04, which shows both that the band is
        // not left and that it is used down to its edge; the greatest is held likewise. Round 3 is
        // past the last index, 2, and draws from the first band.
        EXPECT_NEAR(std::ranges::min(draws), low + 0.02, 0.02) << round;
        EXPECT_NEAR(std::ranges::max(draws), high - 0.02, 0.02) << round;
    }
}

class BattleTest : public GameTest {
protected:
    void SetUp() override {
        start();
        player().setCharm(1000);
        // Recorded after the charm is set; taken earlier, the 1000 would count as part of each
        // gain.
        _before = wealth();
    }

    // Reads the player anew at each call, so it also measures across kill() and launch(). A loss
    // comes out negative.
    Reward gain() const {
        const Reward now = wealth();
        return {now.charm - _before.charm, now.gold - _before.gold, now.bill - _before.bill};
    }
    static std::string rewardRow() {
        return textOf("charmField") + " " + textOf("goldField") + " " + textOf("billField");
    }
    static bool foughtToday() { return player().hasEventCleared(ConfigConstant::BATTLE_ID); }

    Reward _before;
};

TEST_F(BattleTest, ThreeWonRoundsPaySixTimesThePrizeAndMoveOnByOneRival) {
    avatar().avatarInfo() = COUTURE;
    open(Constant::BATTLE, {{"id", 2}}, 1350ms);
    EXPECT_FALSE(canTap("buttonGo"));
    wait(100ms);
    EXPECT_EQ(textOf("winField") + textOf("loseField"), "+250-250");

    // Each pot is hers as it shows, and the next round's outcome takes its place.
    for (const auto& [row, pot] : {std::pair{"+30 +250 +1", Reward{30, 250, 1}},
                                   {"+60 +500 +2", {60, 500, 2}},
                                   {"+180 +1,500 +6", {180, 1500, 6}}}) {
        moves::fightRound(*this);
        EXPECT_EQ(rewardRow(), row);
        EXPECT_EQ(gain(), pot);
        // The first win already moves her on by one; the later wins of the same battle leave it
        // there.
        EXPECT_EQ(player().battleLevel(), 1);
        EXPECT_TRUE(foughtToday());
        press("buttonOK");
    }
    // This is the third pot alone. Were the pots added up, the charm would be 30 + 60 + 180 = 270.
    EXPECT_EQ(rewardRow(), "+180 +1,500 +6");
    EXPECT_EQ(gain(), (Reward{180, 1500, 6}));
    EXPECT_EQ(player().battleLevel(), 1);
    EXPECT_EQ(SoundManager::getInstance().music(), "");
    press("buttonClose");
    EXPECT_EQ(page(), Constant::GUIDE_BATTLE_WIN);
}

TEST_F(BattleTest, StoppingTakesThePotSoFar) {
    avatar().avatarInfo() = COUTURE;
    // Without an id the battle is fought for the lowest stake, so the pot below holds 50 gold
    // instead of 250.
    open(Constant::BATTLE);
    moves::fightRound(*this);
    press("buttonOK");
    EXPECT_EQ(objectAs<Clip>("iconMC").currentFrame(), 2);
    press("buttonStop");
    EXPECT_EQ(gain(), (Reward{30, 50, 1}));
    EXPECT_EQ(objectAs<Clip>("medal1").currentFrame(), objectAs<Clip>("medal1").frameOf("live"));
    EXPECT_EQ(objectAs<Clip>("medal2").currentFrame(), objectAs<Clip>("medal2").frameOf("dumb"));
}

TEST_F(BattleTest, ALossIsBookedBeforeItsPopupIsClosed) {
    open(Constant::BATTLE, {{"id", 2}});
    moves::fightRound(*this);
    const int rival = parseInt(textOf("yourCharmMC.textField"));
    EXPECT_EQ(textOf("myCharmMC.textField"), "50");
    EXPECT_TRUE(rival >= 65 && rival <= 90) << rival;
    EXPECT_EQ(object("yourGauge.imageMC").y, -BattleGauge::H0);
    // The higher charm fills its gauge to H0 and the lower one gets its share of that height.
    // Against a rival at 80, her 50 gives 415 * 50 / 80 = 259.375, so her gauge rises by 259.
    EXPECT_EQ(object("myGauge.imageMC").y, -roundToInt(415.0 * 50 / rival));
    EXPECT_DOUBLE_EQ(object("myFigure").brightness, -0.8);

    // First-round penalty: half of 30 charm, the whole 250 gold, and half of one bill, which is
    // cut to 0.
    EXPECT_EQ(rewardRow(), "-15 -250 0");
    EXPECT_EQ(gain(), (Reward{-15, -250, 0}));
    EXPECT_TRUE(foughtToday());
    EXPECT_EQ(player().battleLevel(), 0);
    press("buttonOK");
    EXPECT_EQ(page(), Constant::GUIDE_BATTLE_LOSE);
}

// The test saves nothing itself, so the loss found after launch() was written once the round had
// begun, before its popup told her of it.
TEST_F(BattleTest, ADeathWhileTheGaugesRiseToALossKeepsTheLoss) {
    open(Constant::BATTLE, {{"id", 2}});
    press("buttonGo", 1s);
    ASSERT_FALSE(isShown("buttonOK")) << "the loss is told already";
    kill();
    launch();
    EXPECT_EQ(gain(), (Reward{-15, -250, 0}));
    EXPECT_TRUE(foughtToday());
}

/// Worth 50 with the first set's bonus.
constexpr AvatarInfo FIRST_OUTFIT{101, 201, 301, 401, 501, 601, 701};
/// Worth 41, without a set: a rival in the first outfit (30) falls short of her in the first round, whose factor stays
/// below 1.4, and beats her in the second, whose factor is at least 1.4.
constexpr AvatarInfo FIRST_BUT_EYES{101, 201, 301, 401, 502, 601, 701};
/// Charm 10, gold 100, bill 1, in the first outfit.
constexpr auto FIRST_OUTFIT_RIVAL =
    "<item><charm>10</charm><gold>100</gold><bill>1</bill><skin>101</skin><hair>201</hair>"
    "<clothing>301</clothing><shoes>401</shoes><eyes>501</eyes><neck>601</neck><bag>701</bag></item>";

struct Death {
    const char* what;
    AvatarInfo outfit;
    /// The shipped list, whose first rival is Kim, when empty.
    const char* rivals = "";
    int stake = 0;
    /// Rounds won and closed; she plays on after each but the last.
    int roundsWon = 1;
    /// Whether she then chooses to play on, and how long that round runs before the death.
    bool playsOn = false;
    Duration into{};
    Reward gain;
    int level = 0;
};

class BattleDeaths : public BattleTest, public testing::WithParamInterface<Death> {};
// `what` becomes part of the test's name, so it must be unique and hold only letters and digits.
// The lost cases use a list of one rival, whose prize of 10, 100 and 1 is taken twice in the
// second round and six times in the third. Their level stays 0 because beating the last rival does
// not move her on.
INSTANTIATE_TEST_SUITE_P(
    Battle, BattleDeaths,
    testing::Values(Death{.what = "AtTheChoice", .outfit = COUTURE, .stake = 2, .gain = {30, 250, 1}, .level = 1},
                    Death{.what = "AsAWonRoundBegins",
                          .outfit = COUTURE,
                          .stake = 2,
                          .playsOn = true,
                          .gain = {60, 500, 2},
                          .level = 1},
                    Death{.what = "AsALostRoundBegins",
                          .outfit = FIRST_BUT_EYES,
                          .rivals = FIRST_OUTFIT_RIVAL,
                          .playsOn = true,
                          .gain = {-20, -200, -2}},
                    Death{.what = "WhileTheLastRoundIsLost",
                          .outfit = FIRST_OUTFIT,
                          .rivals = FIRST_OUTFIT_RIVAL,
                          .roundsWon = 2,
                          .playsOn = true,
                          .into = 2s,
                          .gain = {-60, -600, -6}}),
    [](const auto& each) { return std::string(each.param.what); });

/// A death at any moment leaves her the outcome she was shown, or that of the round she chose to play next: never the
/// pot without its risk, nor the battle to be fought again.
TEST_P(BattleDeaths, LeaveTheOutcomeOfTheLastRoundShownOrBegun) {
    const Death& death = GetParam();
    if (*death.rivals) replaceRivals(death.rivals);
    avatar().avatarInfo() = death.outfit;
    // Puts the charm of 1000 on the disk, since the gain is measured from it after the relaunch.
    player().save();
    open(Constant::BATTLE, {{"id", death.stake}});
    for (int round = 1; round <= death.roundsWon; ++round) {
        moves::fightRound(*this);
        // A won round's row starts with a plus, a lost one's with a minus. Stopping here names the
        // round, where going on would wait for a choice that a loss does not offer.
        ASSERT_TRUE(rewardRow().starts_with("+")) << "round " << round << " was lost";
        press("buttonOK");
    }
    waitFor("buttonStop");
    if (death.playsOn) {
        tap("buttonGo");
        wait(death.into);
    }
    kill();
    launch();
    EXPECT_EQ(gain(), death.gain);
    EXPECT_EQ(player().battleLevel(), death.level);
    EXPECT_TRUE(foughtToday());
}

TEST_F(BattleTest, ARivalInTheSameSetGetsNoBonusAndWinsOnlyByALaterRound) {
    // Both wear the first outfit: 30, and 50 with the bonus. She reaches 51 from a factor of 1.7.
    replaceRivals(FIRST_OUTFIT_RIVAL);
    open(Constant::BATTLE);
    // She has to win both earlier rounds to reach the last. The rival's 30 stays below 42 in the
    // first and below 51 in the second, against her 50.
    for (int round = 1; round < TOTAL_ROUND; ++round) {
        moves::fightRound(*this);
        press("buttonOK");
    }
    moves::fightRound(*this);
    // Six times the prize proves that the third round was the lost one; a loss in the second would
    // cost only 20 charm.
    EXPECT_EQ(gain(), (Reward{-60, -600, -6}));
}

TEST_F(BattleTest, ATieIsThePlayersEvenAtNothing) {
    replaceRivals("<item><name>Nobody</name><hair>999</hair></item>");
    avatar().avatarInfo() = {};
    open(Constant::BATTLE);
    moves::fightRound(*this);
    // With both sides at 0 there is no higher charm to divide by, and the gauge has to stay down.
    EXPECT_EQ(object("myGauge.imageMC").y, 0);
    press("buttonOK");
    press("buttonStop");
    // The row names no gold, which counts as 1, and no charm or bill, which count as 0.
    EXPECT_EQ(gain(), (Reward{0, 1, 0}));
    EXPECT_EQ(player().battleLevel(), 0) << "the last rival stays";
}

// Closing the error leads back to the missions without marking the day's battle as fought.
TEST_F(BattleTest, WithoutRivalsTheBattleStaysOpenForTheDay) {
    replaceRivals("");
    open(Constant::BATTLE);
    EXPECT_TRUE(shows(texts().BATTLE_ERROR()));
    press("popup.buttonClose");
    EXPECT_EQ(page(), Constant::MISSION);
    EXPECT_FALSE(foughtToday());
}

GLIMMORA_TOUR(Battle) {
    start();
    for (int won = 0; won < 40; ++won) player().battleComplete(true);
    avatar().avatarInfo() = COUTURE;
    open(Constant::BATTLE, {{"id", 1}}, 2s);
    stop("battle-stake");
    // The waits add up from the tap: the stops come about 1.6, 3.6 and 7.1 seconds into the round.
    press("buttonGo", 1600ms);
    stop("battle-versus");
    wait(2s);
    stop("battle-eyes");
    wait(3500ms);
    stop("battle-count");
    waitFor("buttonOK");
    wait(700ms);
    stop("battle-win");
    press("buttonOK");
    stop("battle-again");
    press("buttonStop");
    stop("battle-victory");

    avatar().avatarInfo() = BattleList::getInstance().getItem(20)->look;
    open(Constant::BATTLE, {{"id", 2}});
    press("buttonGo");
    waitFor("buttonOK");
    wait(700ms);
    stop("battle-lose");
}

}  // namespace
}  // namespace glimmora::battle
