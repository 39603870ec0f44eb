/*
 * Plays the fly game through its three stages and checks the creatures that are out, the kill
 * counter, the clock and the page that ends the game. Each stage waits for a press on its start
 * button, and five, then twenty-five catches lead to the last one. The catching helpers sit in a
 * template so that tests and the picture tour can share them. Creatures move while time passes, so
 * a catch is tried until it succeeds, not aimed once.
 */
#include <algorithm>

#include "engine/Stage.h"
#include "features/fly/Creature.h"
#include "harness/GameTest.h"
#include "harness/Moves.h"

namespace glimmora::fly {
namespace {

// The base is a template parameter, so its members are found only through this->; a bare call to
// waitUntil would not compile.
template <class Base>
class Swatting : public Base {
protected:
    void hit(std::string_view name) {
        this->waitUntil([&] { return moves::swat(*this, name); });
    }

    void catchFlies(int count) {
        for (int i = 0; i < count; ++i) hit("fly");
    }

    // Ends before the third stage is started: its button is there, but the caller has to press it.
    void reachLastStage() {
        this->open(Constant::GAME);
        for (const int flies : {5, 25}) {
            this->press("button_start");
            catchFlies(flies);
        }
        this->waitFor("button_start");
    }
};

class FlyTest : public Swatting<GameTest> {
protected:
    void SetUp() override { start(); }
};

TEST_F(FlyTest, TheFirstStageSendsOneFlyThenOneThenThree) {
    open(Constant::GAME);
    press("button_start");
    EXPECT_EQ(textOf("timerTxt"), "15:00");
    EXPECT_TRUE(moves::creaturesOut("fly").empty());
    wait(1s);
    // The number is how many come after this catch. One fly, then one, then three make up the five
    // of the stage, and the loop catches the first two, hence 02/05 below.
    for (const int next : {1, 3}) {
        ASSERT_EQ(moves::creaturesOut("fly").size(), 1);
        hit("fly");
        wait(100ms);
        EXPECT_TRUE(moves::creaturesOut("fly").empty()) << "the next waits until this one has died";
        // 100 ms and 150 ms: the next flies are out a quarter of a second after the catch.
        wait(150ms);
        EXPECT_EQ(moves::creaturesOut("fly").size(), next);
    }
    EXPECT_EQ(textOf("killTxt"), "02/05");

    waitUntil([] { return textOf("timerTxt") == "00:00"; }, 14s);
    EXPECT_TRUE(moves::creaturesOut("fly").empty());
    waitForPage(Constant::GUIDE_GAME_FAILED, 1100ms);
}

TEST_F(FlyTest, OnlyAPressOnAFlyCatchesIt) {
    open(Constant::GAME);
    press("button_start", 2s);
    const DisplayObject* fly = moves::creaturesOut("fly").at(0);
    // Points towards the middle of the stage, so that the search for the edge does not run off the
    // screen when the fly is near a side.
    const Point inwards{fly->x < Stage::WIDTH / 2.0 ? 1.0 : -1.0, 0};
    // Just off its drawn shape.
    double off = 1;
    while (off < 80 && Stage::getInstance().hitTest(fly->position() + inwards * off) == fly) ++off;
    ASSERT_LT(off, 80);
    driver().tap(fly->position() + inwards * (off + 2));
    EXPECT_EQ(textOf("killTxt"), "00/05");
    driver().tap(fly->position());
    EXPECT_EQ(textOf("killTxt"), "01/05");
}

TEST_F(FlyTest, TheSwarmIsOutInTimeAndStaysWithinReach) {
    open(Constant::GAME);
    press("button_start");
    catchFlies(5);
    press("button_start", 5500ms);
    ASSERT_EQ(moves::creaturesOut("fly").size(), 25);
    wait(1s);
    // Looks at each of 150 frames in turn, since a fly that strays or grows too large for a moment
    // would be missed by a single look.
    for (int frame = 0; frame < 150; ++frame) {
        wait(FRAME_TIME);
        for (const DisplayObject* fly : moves::creaturesOut("fly")) {
            ASSERT_TRUE((Rect{49, 99, 862, 392}.contains(fly->position())));
            ASSERT_LT(fly->height(), 170);
        }
    }
}

TEST_F(FlyTest, AButterflyShutsTheDoorAndTheFifthFlyWins) {
    reachLastStage();
    EXPECT_EQ(textOf("kill"), "5");
    press("button_start", 3s);
    EXPECT_EQ(moves::creaturesOut("fly").size(), 1);
    // Hitting a butterfly takes it away, leaves the count at 00/05 and shuts the door. Flies are
    // out of reach at 2.9 s and back within it at 3.3 s.
    hit("butterfly");
    EXPECT_EQ(moves::creaturesOut("butterfly").size(), 4);
    EXPECT_EQ(textOf("killTxt"), "00/05");
    wait(2900ms);
    EXPECT_FALSE(canTap("fly"));
    wait(400ms);
    EXPECT_TRUE(canTap("fly"));

    catchFlies(5);
    // The clock must stand still after the winning catch, or it could still run out before the
    // page changes about a second later.
    const std::string timeLeft = textOf("timerTxt");
    wait(900ms);
    EXPECT_EQ(textOf("timerTxt"), timeLeft);
    waitForPage(Constant::GUIDE_GAME_FINISH, 200ms);
}

TEST_F(FlyTest, RunningOutInTheLastStageTellsHowManyGotAway) {
    reachLastStage();
    press("button_start");
    catchFlies(3);
    waitForPage(Constant::GUIDE_GAME_FAILED);
    waitUntil([] { return isShown("missField"); });
    // Five needed and three caught leave two.
    EXPECT_EQ(textOf("missField"), "2");
}

using FlyWalk = Swatting<Tour>;

GLIMMORA_TOUR_OF(FlyWalk, Fly) {
    start();
    open(Constant::GAME);
    stop("fly_explain1");
    press("button_start");
    catchFlies(5);
    wait(1500ms);
    stop("fly_explain2");
    press("button_start", 4s);
    hit("fly");
    wait(80ms);
    stop("fly_swarm");
    // With the one caught for the picture, this makes the 25 that end the second stage.
    catchFlies(24);
    wait(1500ms);
    stop("fly_explain3");
    press("button_start", 3s);
    stop("fly_butterflies");
    hit("butterfly");
    wait(500ms);
    stop("fly_door");
}

}  // namespace
}  // namespace glimmora::fly
