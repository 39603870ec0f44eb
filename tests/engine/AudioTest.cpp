/*
 * Plays sounds against a scheduler that the tests advance by hand, so ends and positions can be
 * checked to the millisecond without waiting. The fixture's play() logs the time of each end in
 * ends, and the tests compare that log with the times they work out.
 */
#include "engine/Audio.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Package.h"
#include "engine/Scheduler.h"

namespace glimmora {
namespace {

constexpr auto ONE_SECOND = "sfx/go.mp3";

class AudioTest : public testing::Test {
protected:
    Sound play(const SoundOptions& options = {}, std::string_view file = ONE_SECOND) {
        return audio.play(*owner, file, options, [this] { ends.push_back(std::lround(scheduler.now().count())); });
    }

    Scheduler scheduler;
    Package package;
    Audio audio;
    std::unique_ptr<Owner> owner = std::make_unique<Owner>();
    std::vector<long> ends;
};

TEST_F(AudioTest, OverlappingSoundsEndOnTimeWithoutADevice) {
    EXPECT_EQ(audio.length(ONE_SECOND), 1s);
    // Three plays of one second end at 3000, the plain one at 1000, and the one begun at 600 ms
    // has 400 left. The log is therefore in order of ending, not of starting.
    const auto looped = play({.plays = 3});
    play();
    const auto late = play({.from = 600ms});

    scheduler.advance(250ms);
    EXPECT_NEAR(late.position().count(), 850, 0.01);
    scheduler.advance(2s);
    // After 2250 ms the position is that within the third play.
    EXPECT_NEAR(looped.position().count(), 250, 0.01);
    EXPECT_FALSE(late.active());
    scheduler.advance(5s);
    EXPECT_EQ(ends, (std::vector<long>{400, 1000, 3000}));
}

TEST_F(AudioTest, APauseHoldsThePositionAndTheEnd) {
    auto sound = play();
    scheduler.advance(300ms);
    sound.setPaused(true);
    scheduler.advance(2s);
    // Pausing again must change nothing. With 300 ms played and 2000 paused, the remaining 700 end
    // at 3000.
    sound.setPaused(true);
    EXPECT_NEAR(sound.position().count(), 300, 0.01);

    sound.setPaused(false);
    scheduler.advance(100ms);
    EXPECT_NEAR(sound.position().count(), 400, 0.01);
    scheduler.advance(5s);
    EXPECT_EQ(ends, std::vector<long>{3000});
}

TEST_F(AudioTest, AStoppedOrOrphanedSoundNeverCallsBack) {
    play().stop();
    scheduler.advance(2s);

    const auto orphan = play();
    // With 1 ms left, this sound would end within the next frame if its owner were still there.
    play({.from = 999ms});
    owner.reset();
    scheduler.advance(FRAME_TIME);
    EXPECT_FALSE(orphan.active());
    scheduler.advance(2s);
    EXPECT_TRUE(ends.empty());
}

TEST_F(AudioTest, AnUnreadableFileHasNoLengthAndEndsAfterTheCall) {
    for (const auto* file : {"", "sfx", "sfx/missing.mp3"}) {
        ends.clear();
        EXPECT_FALSE(audio.length(file)) << file;
        play({}, file);
        // The end is not reported from inside play(), so a caller has its Sound before the
        // callback runs.
        EXPECT_TRUE(ends.empty());
        scheduler.advance(1ms);
        EXPECT_EQ(ends.size(), 1U);
    }
}

TEST_F(AudioTest, AnEndCallbackMayStopItsSoundAndStartTheNext) {
    Sound sound;
    sound = audio.play(*owner, ONE_SECOND, {}, [&] {
        // The sound that is ending is stopped and its variable reused within its own callback; the
        // next one then runs from 1000 to 2000.
        sound.stop();
        sound = play();
    });
    scheduler.advance(5s);
    EXPECT_EQ(ends, std::vector<long>{2000});
}

}  // namespace
}  // namespace glimmora
