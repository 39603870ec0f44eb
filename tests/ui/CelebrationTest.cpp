/*
 * Measures how many ticks the celebration clips last for one pass, for two and without end. The
 * fixture starts a clip off the stage, moves it there and steps the scheduler from one due moment
 * to the next until the clip reports its end.
 */
#include "ui/Celebration.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

namespace glimmora {
namespace {

// Real counts start at 1, so this can't be mistaken for one.
constexpr int NEVER = -1;

struct Celebrations : testing::Test {
    /// The ticks until a new clip, started off the stage and then put on it, has finished.
    template <class Kind>
    int ticksFor(int passes) {
        auto made = std::make_unique<Kind>();
        Celebration& clip = made->start(passes);
        // The clip must not use up frames while it is off the stage, or every count below would
        // come out short.
        engine.scheduler.advance(1s);
        engine.stage.adopt(std::move(made));

        const Owner listener;
        bool finished = false;
        clip.finished.connect(listener, [&] { finished = true; });
        for (int ticks = 1; ticks < 200; ++ticks) {
            // Advancing exactly to the next due moment makes each round of the loop one tick.
            engine.scheduler.advance(engine.scheduler.untilNext());
            EXPECT_EQ(clip.currentFrame() == 1, finished) << "it is empty exactly when it is over";
            if (finished) return ticks;
        }
        // A clip that has not finished after 199 ticks is taken to be endless.
        return NEVER;
    }

    Engine engine;
};

TEST_F(Celebrations, OnePassEndsAtTheCountFrame) {
    EXPECT_EQ(ticksFor<StarBlast>(1), 20);
    EXPECT_EQ(ticksFor<StarBoom>(1), 20);
    EXPECT_EQ(ticksFor<FanfareLeft>(1), 20);
    EXPECT_EQ(ticksFor<FanfareRight>(1), 20);
    EXPECT_EQ(ticksFor<FlowerBlast>(1), 24);
    EXPECT_EQ(ticksFor<KissMark>(1), 30);
}

TEST_F(Celebrations, EarlierPassesRunToTheLastFrame) {
    // The first pass runs through all 28 ticks and only the last one stops at tick 20, which makes
    // 48.
    EXPECT_EQ(ticksFor<StarBoom>(2), 28 + 20);
    EXPECT_EQ(ticksFor<FanfareLeft>(Celebration::ENDLESS), NEVER);
}

}  // namespace
}  // namespace glimmora
