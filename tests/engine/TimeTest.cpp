/*
 * Checks what depends on the scheduler's time: timers, frame ticks, tweens, timelines and loops.
 * Time is advanced in steps of the test's choosing, so exact counts and positions can be expected
 * however odd the steps are. The tests also cover how these end or wait: with their owner, by a
 * cancel, by a pause of the subtree above them, or when a newer tween takes over a property.
 */
#include "EngineTest.h"

namespace glimmora {
namespace {

using TimeTest = EngineTest;

TEST_F(TimeTest, RepeatingTimersNeitherDriftNorRoundToFrames) {
    int firings = 0;
    int ticks = 0;
    _stage.every(50ms, [&] { ++firings; });
    _stage.eachFrame([&] { ++ticks; });
    // Takes 229 steps of 131 ms, which is 29,999 ms, and a step fits neither the timer nor a
    // frame. The 600th firing is due at 30,000 ms, so there are 599 until the last millisecond.
    // The 720 ticks are 30 seconds at 24 frames.
    for (int i = 0; i < 29'999; i += 131) wait(131ms);
    EXPECT_EQ(firings, 599);
    wait(1ms);
    EXPECT_EQ(firings, 600);
    EXPECT_EQ(ticks, 720);
}

TEST_F(TimeTest, TimersFireInOrderAndEndWithTheirOwner) {
    auto owner = std::make_unique<Owner>();
    _stage.after(20ms, note("late"));
    owner->after(15ms, note("orphan"));
    // Ends the owner at 10 ms, before its timer of 15 ms, which must then be dropped within the
    // same advance.
    _stage.after(10ms, [&] { owner.reset(); });
    _stage.after(0ms, note("first"));
    _stage.after(5ms, note("cancelled")).cancel();
    // Even a timer of 0 ms waits for the scheduler to move and does not fire inside the call that
    // starts it.
    EXPECT_TRUE(_log.empty());
    wait(1s);
    EXPECT_EQ(_log, (Log{"first", "late"}));
}

TEST_F(TimeTest, PausingASubtreeHoldsItsTimersTweensTimelinesAndLoops) {
    auto& page = _stage.add();
    auto& clip = page.add<Clip>(
        define(R"(<rect id="bob" width="9" height="9" g:loop="1: y=0; 48 linear: y=-47"/>)", R"(g:frames="100")"));
    clip.after(1s, note("timer"));
    clip.tween(1s, Ease::LINEAR).x(100).then(note("tween"));
    wait(500ms);
    page.setPaused(true);
    wait(10s);
    // The 10 seconds of the pause do not count. Half a second is half of the tween, and 12 frames
    // at 24 a second, so the clip is at frame 13, as it starts at 1. The loop moves by 47 over 47
    // frames, which is 12 by then.
    EXPECT_NEAR(clip.x, 50, 1e-6);
    EXPECT_EQ(clip.currentFrame(), 13);
    EXPECT_NEAR(clip.child("bob").bounds().y, -12, 1e-6);
    page.setPaused(false);
    // Half of the second is left after the pause, so 490 ms are still too few and the next 10 ms
    // complete it.
    wait(490ms);
    EXPECT_TRUE(_log.empty());
    wait(10ms);
    EXPECT_EQ(_log, (Log{"timer", "tween"}));
}

TEST_F(TimeTest, ANewTweenTakesOverOnlyTheSameProperty) {
    auto& object = _stage.add();
    object.tween(1s, Ease::LINEAR).x(100).y(100).then(note("both"));
    object.tween(1s).alpha(0).then(note("replaced"));
    wait(500ms);
    // Takes x and alpha from the running tweens. The first goes on with y to 100 and still reports
    // its end, while the second has nothing left to move, so its action does not run.
    object.tween(250ms, Ease::LINEAR).x(0).alpha(1);
    wait(1s);
    EXPECT_EQ(object.position(), (Point{0, 100}));
    EXPECT_EQ(object.alpha, 1);
    EXPECT_EQ(_log, Log{"both"});
}

TEST_F(TimeTest, ADelayedTweenStartsFromWhereTheLastOneEnded) {
    auto& object = _stage.add();
    object.tween(250ms).x(100);
    // The start is read when the delay is over, not at this call, where x is still 0. At 1500 ms
    // it is halfway from 100 to 200, hence 150. The first tween keeps x while this one waits.
    object.tween(1s, Ease::LINEAR).x(200).delay(1s);
    Tween cancelled = object.tween(2s).y(50).then(note("cancelled"));
    cancelled.cancel();
    wait(1500ms);
    EXPECT_NEAR(object.x, 150, 1e-6);
    wait(1s);
    EXPECT_EQ(object.position(), (Point{200, 0}));
    EXPECT_TRUE(_log.empty());
}

TEST(Easing, CurvesPassThroughTheirKnownPoints) {
    // The sine values come from an eighth of a turn: sin 45° is 0.7071, and 1 - cos 45° is 0.2929.
    // The quadratic gives 2 × 0.25² = 0.125. "hold" stays at the start until the end, and the back
    // and elastic curves overshoot 1 on the way.
    const std::tuple<const char*, double, double> points[] = {
        {"linear", 0.3, 0.3},       {"hold", 0.99, 0},        {"sineOut", 0.5, 0.7071},   {"sineIn", 0.5, 0.2929},
        {"quadInOut", 0.25, 0.125}, {"backOut", 0.5, 1.0877}, {"bounceOut", 0.5, 0.7656}, {"elasticOut", 0.15, 1.3536}};
    for (const auto& [name, time, share] : points) EXPECT_NEAR((*Ease::parse(name))(time), share, 1e-4) << name;
    // A curve's name without its direction is refused.
    EXPECT_FALSE(Ease::parse("sine"));
}

}  // namespace
}  // namespace glimmora
