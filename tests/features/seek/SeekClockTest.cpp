/*
 * Counts the ticks a search clock lasts after a given number of misses.
 */
#include "features/seek/SeekClock.h"

#include <gtest/gtest.h>

#include "engine/Random.h"

namespace glimmora::seek {
namespace {

TEST(SeekClock, EachMissTakesAHundredTicks) {
    const Random random(1);
    for (const auto& [misses, lastTick] : {std::pair{0, 582}, {1, 482}, {5, 82}, {9, 1}}) {
        SeekClock clock;
        for (int i = 0; i < misses; ++i) clock.miss();
        // A miss shows in the ticks left and not yet in remaining(): five take 500 of the 582 and
        // leave 82, while nine overshoot and the first tick ends it.
        EXPECT_EQ(clock.remaining(), 30);

        int ticks = 0;
        for (; clock.remaining() > 0; ++ticks) {
            EXPECT_LT(clock.factor(), 1);
            EXPECT_LE(clock.drawFraction(), 99);
            clock.tick();
        }
        EXPECT_EQ(ticks, lastTick);
        EXPECT_EQ(clock.factor(), 1);
        EXPECT_EQ(clock.drawFraction(), 0);
    }
}

}  // namespace
}  // namespace glimmora::seek
