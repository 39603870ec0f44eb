/*
 * Puts the player in a given state, opens the mission board afresh and checks what it shows and
 * where its buttons lead. Two kinds of check recur: what a press asks of the root, caught from its
 * PageEvent, and whether a button can be tapped or shows its lock. The board has to be opened
 * again after a change to the player, because the tests judge the state at opening. Buttons 0 to 5
 * follow the order of MISSIONS, so one index serves for both.
 */
#include "harness/GameTest.h"
#include "model/TarotTable.h"
#include "ui/View.h"

namespace glimmora {
namespace {

using namespace ConfigConstant;

/// In the order of the board's buttons.
constexpr Mission MISSIONS[] = {MISSION_COORDI, MISSION_SHOP, MISSION_PARTY, MISSION_CLUB, MISSION_STUDY, MISSION_GAME};

std::string buttonNumber(int number) {
    return "panelMC.button" + std::to_string(number);
}

class MissionPageTest : public GameTest {
protected:
    void SetUp() override { start(); }

    /// What a button of a freshly opened board asks of the root.
    PageEvent requestOf(int button) {
        // Opening anew for each press keeps one request from influencing the next. The listener is
        // declared after the request it writes to, so it is destroyed first.
        open(Constant::MISSION);
        PageEvent request;
        const Owner listener;
        object(Constant::MISSION).on<PageEvent>(listener, [&](const PageEvent& event) { request = event; });
        press(buttonNumber(button));
        return request;
    }
};

TEST_F(MissionPageTest, EachButtonLeadsToItsActivity) {
    const char* pages[] = {Constant::GUIDE_COORDI_START,
                           Constant::GUIDE_SHOP_START,
                           Constant::GUIDE_PARTY_START,
                           Constant::GUIDE_CLUB_START,
                           Constant::GUIDE_STUDY_START,
                           Constant::GUIDE_CLEAN_START,
                           Constant::MYROOM,
                           Constant::GUIDE_BONUS_FAILED,
                           Constant::CHECK_INNING};
    for (int button = 0; button < std::ssize(pages); ++button) EXPECT_EQ(requestOf(button).page, pages[button]);
}

// The starting outfit is let into the party, and the request carries the player's follow count.
// With the second look on, the same button leads to the refusal.
TEST_F(MissionPageTest, APartyNeedsACompleteSet) {
    player().setFollow(7);
    const Info info = requestOf(2).info;
    EXPECT_EQ(info.whole("id"), 1);
    EXPECT_EQ(info.whole("follow"), 7);

    avatar().convert("skin=101&hair=201&clothing=389&shoes=401&eyes=501&neck=601&bag=701");
    EXPECT_EQ(requestOf(2).page, Constant::GUIDE_PARTY_DENIED);
}

TEST_F(MissionPageTest, EachMissionDoneLocksItsButtonAndAllSixEarnTheBonus) {
    // The records pile up from round to round. With done at 2, buttons 0 to 2 are locked and 3 to
    // 5 can still be tapped.
    for (int done = 0; done < TOTAL_MISSION; ++done) {
        player().addMissionRecord(MISSIONS[done]);
        open(Constant::MISSION);
        for (int button = 0; button < TOTAL_MISSION; ++button) {
            EXPECT_EQ(canTap(buttonNumber(button)), button > done) << button;
            EXPECT_EQ(isShown(buttonNumber(button) + ".lock"), button <= done) << button;
        }
    }
    // With all six recorded, button 7 leads to the bonus; without any it led to GUIDE_BONUS_FAILED
    // in the first test.
    EXPECT_EQ(requestOf(7).page, Constant::GUIDE_BONUS);
}

// Nothing here records the club mission by hand: opening the board does it once the club's level
// passes 9. At 9 the button is still open, at 10 it is locked. The board is opened twice because a
// second opening must not add a second record.
TEST_F(MissionPageTest, AClubAlreadyWonCountsAsDoneOnce) {
    while (player().getClubLevel(2) < 9) player().addClubLevel(2);
    open(Constant::MISSION);
    EXPECT_TRUE(canTap(buttonNumber(3)));

    player().addClubLevel(2);
    open(Constant::MISSION);
    open(Constant::MISSION);
    EXPECT_FALSE(canTap(buttonNumber(3)));
    EXPECT_EQ(player().getMissionRecord(MISSION_CLUB), 1);
}

TEST_F(MissionPageTest, EachMissionShowsItsOwnFortune) {
    player().setTarot(TarotTable::BAD);
    open(Constant::MISSION);
    // One verdict per button for the same card, so an icon that took its neighbour's fortune would
    // mostly show up here. The label is turned into a frame number by the icon itself.
    const char* verdicts[] = {"bad", "soso", "bad", "bad", "good", "bad"};
    for (int button = 0; button < TOTAL_MISSION; ++button) {
        const Clip& icon = objectAs<Clip>(buttonNumber(button) + ".fortune");
        EXPECT_EQ(icon.currentFrame(), icon.frameOf(verdicts[button])) << button;
    }
}

GLIMMORA_TOUR(Mission) {
    start();
    player().setDay(94);
    player().setTarot(TarotTable::BAD);
    player().addMissionRecord(MISSION_SHOP);
    open(Constant::MISSION);
    stop("mission");

    player().setDay(100);
    player().addGold(0);
    open(Constant::MISSION);
    stop("mission-last-day");
}

}  // namespace
}  // namespace glimmora
