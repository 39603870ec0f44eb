/*
 * Tests the tidying game, in which things are dragged from their spots to the right boxes before a
 * clock runs out. One test checks the random draw of things by itself; the others play on the
 * page, through the countdown, the dragging and the win or loss that follows. A tour then stops at
 * the stages of a lost game.
 */
#include <algorithm>
#include <set>

#include "features/clean/CleanGame.h"
#include "harness/GameTest.h"
#include "harness/Moves.h"

namespace glimmora::clean {
namespace {

TEST(CleanItemTable, DrawsDifferentThingsOnDifferentSpotsOfTheirOwn) {
    const Random random(1);
    for (int draw = 0; draw < 600; ++draw) {
        // Asks for 8 to 13 things, a hundred times each. A request for 13 may come back with 12,
        // but smaller ones must be met in full.
        const int count = 8 + draw % 6;
        const auto list = ItemTable::getItemList(count);
        std::set<int> things;
        std::set<int> spots;
        for (const Stray& stray : list) {
            ASSERT_TRUE(things.insert(stray.data->id).second);
            ASSERT_TRUE(spots.insert(stray.from).second);
            ASSERT_EQ(std::ranges::count(stray.data->fromList, stray.from), 1);
        }
        ASSERT_LE(list.size(), count);
        ASSERT_GE(list.size(), std::min(count, 12));
    }
}

using namespace moves;

class CleanTest : public GameTest {
protected:
    void SetUp() override { start(); }

    // Returns once the countdown is over, as things cannot be taken before. Tests that look at the
    // list or the countdown open the page themselves.
    void play() {
        open(Constant::CLEAN);
        tap("buttonStart");
        waitForPlay(*this);
    }
};

TEST_F(CleanTest, EveryThingHasAPictureAndNoneStartsInItsBox) {
    play();
    for (const ItemData& kind : ItemTable::entries()) {
        // Tries each spot a thing may start on, not just those that this game happened to draw.
        for (const int spot : kind.fromList) {
            Thing thing(kind, object("spot" + std::to_string(spot)).position());
            EXPECT_FALSE(thing.child("sensor").overlaps(object("box" + std::to_string(kind.to))))
                << kind.name << " on " << spot;
        }
    }
}

TEST_F(CleanTest, PuttingAwayEverythingOnTheListWins) {
    open(Constant::CLEAN, {}, 4s);
    std::set<std::string> listed;
    for (const ItemData& kind : ItemTable::entries()) {
        if (isShown(kind.name)) listed.insert(kind.name);
    }
    press("buttonStart");
    putAway(*this, *things().front());
    EXPECT_EQ(things().size(), listed.size()) << "nothing can be taken during the countdown";

    waitForPlay(*this);
    for (const Thing* thing : things()) {
        EXPECT_TRUE(listed.contains(thing->name));
        putAway(*this, *thing);
    }
    const std::string total = std::to_string(listed.size());
    EXPECT_EQ(textOf("scoreField"), total + "/" + total);
    const std::string timeLeft = textOf("timeField");
    // The clock must stand still after the last thing is put away; the win page follows within 300
    // ms of this wait.
    wait(800ms);
    EXPECT_EQ(textOf("timeField"), timeLeft);
    waitForPage(Constant::GUIDE_CLEAN_WIN, 300ms);
}

TEST_F(CleanTest, AMissedThingGlidesHomeUnlessItIsCaughtOnTheWay) {
    play();
    Thing& thing = *things().front();
    // Picks a box that is never the thing's own: 1 if it belongs in 2, otherwise 2.
    const Point wrongBox = box(thing.data.to == 2 ? 1 : 2);
    drag(thing.home, wrongBox);
    wait(400ms);
    EXPECT_EQ(thing.position(), thing.home);

    drag(thing.home, wrongBox);
    // Only 50 ms into the glide, so the thing is still on its way; the wait of 400 ms above was
    // enough to bring it home.
    wait(50ms);
    const Point caught = thing.position();
    ASSERT_NE(caught, thing.home);
    driver().down(caught);
    wait(400ms);
    EXPECT_EQ(thing.position(), caught);
    EXPECT_EQ(object("arrowMC").position(), box(thing.data.to));
    EXPECT_TRUE(textOf("scoreField").starts_with("0/"));
}

TEST_F(CleanTest, TheClockWarnsAtFiveSecondsAndALateDropDoesNotCount) {
    play();
    putAway(*this, *things().front());
    const auto warns = [] { return objectAs<Clip>("boardMC").currentFrame() > 1; };
    waitUntil([] { return textOf("timeField") == "5:10"; });
    EXPECT_FALSE(warns());
    // The clock shows seconds and hundredths, so 100 ms takes it from 5:10 to 5:00, where the
    // warning starts.
    wait(100ms);
    EXPECT_TRUE(warns());

    const Thing& late = *things().front();
    driver().down(late.position());
    waitUntil([] { return textOf("timeField") == "0:00"; });
    // The thing was picked up in time but is let go at zero, so the score keeps only the one put
    // away earlier.
    Driver::up(box(late.data.to));
    EXPECT_TRUE(textOf("scoreField").starts_with("1/"));
    for (const Thing* thing : things()) EXPECT_TRUE(thing->has("markWrong"));
    wait(3900ms);
    EXPECT_EQ(page(), Constant::CLEAN);
    waitForPage(Constant::GUIDE_CLEAN_LOSE, 200ms);
}

TEST_F(CleanTest, EachOfTheFirstWeeksTakesASecondOffTheClock) {
    // Days 7 and 8, and 21 and 22, lie on either side of a week's end: (day - 1) / 7 gives 0, 1, 2
    // and 3 seconds off 15.
    for (const auto& [day, clock] : {std::pair{7, "15:00"}, {8, "14:00"}, {21, "13:00"}, {22, "12:00"}}) {
        player().setDay(day);
        open(Constant::CLEAN);
        tap("buttonStart");
        EXPECT_EQ(textOf("timeField"), clock);
    }
}

GLIMMORA_TOUR(Clean) {
    start();
    Random::getInstance().reseed(static_cast<int>(language()));
    open(Constant::CLEAN, {}, 4s);
    stop("clean_list");
    press("buttonStart", 1200ms);
    stop("clean_countdown");
    waitForPlay(*this);
    stop("clean_room");
    driver().down(things().front()->position());
    Driver::move({480, 300});
    // Eleven seconds and the five below make 16, which outlasts even the 15-second clock of the
    // first week.
    wait(11s);
    stop("clean_held");
    wait(5s);
    stop("clean_lost");
}

}  // namespace
}  // namespace glimmora::clean
