/*
 * Checks the values a countdown shows as frames pass, including stops, repeated starts and
 * penalties. The fixture puts a timer on the stage and adds each reported time to `shown` as
 * seconds and hundredths, so a missing or extra tick shows up in the list.
 */
#include "ui/TimerMSEC.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace glimmora {
namespace {

struct Countdown : testing::Test {
    Countdown() {
        timer.updated.connect(
            timer, [this](TimerMSEC::Time time) { shown.push_back(time.totalSecond() + ':' + time.milliseconds()); });
        // Half a frame of offset keeps the end of each later advance away from the moment a tick
        // is due.
        engine.scheduler.advance(FRAME_TIME / 2);
    }
    void tick(int frames) { engine.scheduler.advance(FRAME_TIME * frames); }

    Engine engine;
    TimerMSEC& timer = engine.stage.add<TimerMSEC>();
    std::vector<std::string> shown;
};

TEST_F(Countdown, ThirtySecondsEndOnThe697thTick) {
    timer.initialize(30);
    tick(800);
    // Each second shows 24 values, from 96 down to 04 in steps of 4. After 29 seconds, 696 values,
    // the next tick goes straight to 00:00. The ticks left over from 800 must add nothing.
    ASSERT_EQ(shown.size(), 697U);
    EXPECT_EQ(shown[0], "29:96");
    EXPECT_EQ(shown[23], "29:04");
    EXPECT_EQ(shown[24], "28:96");
    EXPECT_EQ(shown.back(), "00:00");
}

TEST_F(Countdown, GoesOnFromWhereItStoodAndNeverRunsTwice) {
    timer.initialize(10);
    tick(1);
    timer.stop();
    tick(50);
    timer.start();
    // A second start must not add a second clock: the one tick that follows gives one value.
    timer.start();
    tick(1);
    EXPECT_EQ(shown, (std::vector<std::string>{"09:96", "09:92"}));
}

TEST_F(Countdown, APenaltyBeyondWhatIsLeftEndsItAtZero) {
    timer.initialize(4);
    tick(1);
    // Taking 5 seconds from 03:96 would go below zero; the time stops at 00:00 and the later ticks
    // add nothing.
    timer.updateTime(-5);
    tick(10);
    EXPECT_EQ(shown, (std::vector<std::string>{"03:96", "00:00"}));
}

}  // namespace
}  // namespace glimmora
