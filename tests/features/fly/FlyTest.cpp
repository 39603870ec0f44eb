#include <algorithm>

#include "engine/Stage.h"
#include "features/fly/Creature.h"
#include "harness/GameTest.h"

namespace glimmora::fly {
namespace {

template <class Base>
class Swatting : public Base {
protected:
    /// The creatures of that name that have come out and can still be hit.
    static std::vector<DisplayObject*> out(std::string_view name) {
        std::vector<DisplayObject*> found;
        for (const auto& creature : Base::object("container").children().front()->children()) {
            if (creature->name == name && creature->visible && creature->mouseEnabled) found.push_back(creature.get());
        }
        return found;
    }

    /// Waits until one is in view and uncovered, and taps its middle.
    void hit(std::string_view name) {
        this->waitUntil([&] {
            return std::ranges::any_of(out(name), [this](DisplayObject* creature) {
                if (Stage::getInstance().hitTest(creature->position()) != creature) return false;
                this->driver().tap(creature->position());
                return true;
            });
        });
    }

    void catchFlies(int count) {
        for (int i = 0; i < count; ++i) hit("fly");
    }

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
    EXPECT_TRUE(out("fly").empty());
    wait(1s);
    for (const int next : {1, 3}) {
        ASSERT_EQ(out("fly").size(), 1);
        hit("fly");
        wait(100ms);
        EXPECT_TRUE(out("fly").empty()) << "the next waits until this one has died";
        wait(150ms);
        EXPECT_EQ(out("fly").size(), next);
    }
    EXPECT_EQ(textOf("killTxt"), "02/05");

    waitUntil([] { return textOf("timerTxt") == "00:00"; }, 14s);
    EXPECT_TRUE(out("fly").empty());
    waitForPage(Constant::GUIDE_GAME_FAILED, 1100ms);
}

TEST_F(FlyTest, ANearMissCatchesAFlyAndAWideOneDoesNot) {
    open(Constant::GAME);
    press("button_start", 2s);
    const Point fly = out("fly").at(0)->position();
    const Point inwards{fly.x < 480 ? 1.0 : -1.0, 0};
    driver().tap(fly + inwards * 95);
    EXPECT_EQ(textOf("killTxt"), "00/05");
    for (int press = 0; press < 2; ++press) driver().tap(fly + inwards * 85);
    EXPECT_EQ(textOf("killTxt"), "01/05");
}

TEST_F(FlyTest, TheSwarmIsOutInTimeAndStaysWithinReach) {
    open(Constant::GAME);
    press("button_start");
    catchFlies(5);
    press("button_start", 5500ms);
    ASSERT_EQ(out("fly").size(), 25);
    wait(1s);
    for (int frame = 0; frame < 150; ++frame) {
        wait(FRAME_TIME);
        for (const DisplayObject* fly : out("fly")) {
            ASSERT_TRUE((Rect{49, 99, 862, 392}.contains(fly->position())));
            ASSERT_LT(fly->height(), 170);
        }
    }
}

TEST_F(FlyTest, AButterflyShutsTheDoorAndTheFifthFlyWins) {
    reachLastStage();
    EXPECT_EQ(textOf("kill"), "5");
    press("button_start", 3s);
    EXPECT_EQ(out("fly").size(), 1);
    hit("butterfly");
    EXPECT_EQ(out("butterfly").size(), 4);
    EXPECT_EQ(textOf("killTxt"), "00/05");
    wait(2900ms);
    EXPECT_FALSE(canTap("fly"));
    wait(400ms);
    EXPECT_TRUE(canTap("fly"));

    catchFlies(5);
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
