/*
 * Checks when the sound manager starts and stops effects, the counting loop and music. The audio
 * output is replaced by one that writes each order to `log`, and heard() returns and empties that
 * log, so each comparison covers only what happened since the last one. Time passes only when a
 * test advances the scheduler.
 */
#include "ui/SoundManager.h"

#include <gmock/gmock.h>

#include "engine/Package.h"
#include "engine/Scheduler.h"
#include "support/RecordingOutput.h"

namespace glimmora {
namespace {

using namespace FXConstant;
using testing::ElementsAre;
using testing::IsEmpty;

class SoundManagerTest : public testing::Test {
protected:
    /// What the output was told since the last call.
    std::vector<std::string> heard() { return std::exchange(log, {}); }

    // The output keeps a reference to this log, so it must be declared before `audio` and outlive
    // it.
    std::vector<std::string> log;
    Scheduler scheduler;
    Package package;
    Audio audio{std::make_unique<RecordingOutput>(log)};
    SoundManager sounds;
};

TEST_F(SoundManagerTest, EffectsOverlapAndIdsWithoutASoundAreIgnored) {
    // CLICK and BUTTON share one file, hence two "+click". Music and counting ids start nothing as
    // effects, nor does an id that spells out a path to a music file.
    for (const auto* id : {CLICK, BUTTON, SUPERSTAR_REFEREE, BATTLE, COUNT, BGM_TITLE, "../bgm/bgm_lobby", ""}) {
        sounds.playFX(id);
    }
    EXPECT_THAT(heard(), ElementsAre("+click", "+click", "+superstar_score"));
}

TEST_F(SoundManagerTest, AStopEndsLongEffectsAndAFullStopTheLatestShortOneAndTheCount) {
    for (const auto* id : {DRESS, TAROT2, POPUP, HURRAH, CLUB_LOBBY}) sounds.playFX(id);
    sounds.counting();
    // Discards the starts, so that only the stops are compared.
    heard();

    sounds.stopFX();
    // The short popup and the count survive a plain stop; only the full stop below ends them.
    EXPECT_THAT(heard(), ElementsAre("-tarot2", "-hurrah"));
    sounds.stopFX(true);
    EXPECT_THAT(heard(), ElementsAre("-popup", "-count"));
}

TEST_F(SoundManagerTest, OneCountingLoopRunsUntilItIsStopped) {
    sounds.counting();
    // A second call ends the running loop before starting its own, so two never sound together. In
    // the following minute no new start is logged, because the manager doesn't restart the loop
    // itself.
    sounds.counting();
    scheduler.advance(60s);
    sounds.stopManual();
    EXPECT_THAT(heard(), ElementsAre("+count", "-count", "+count", "-count"));
}

TEST_F(SoundManagerTest, AnOwnedEffectEndsWithItsOwner) {
    // The temporary owner is gone when this statement ends, and the stop is in the log after one
    // frame.
    sounds.playFX(LESSON_FAIL, Owner());
    scheduler.advance(FRAME_TIME);
    EXPECT_THAT(heard(), ElementsAre("+lesson_fail", "-lesson_fail"));
}

TEST_F(SoundManagerTest, OnlyAnotherTrackReplacesTheMusic) {
    // Asking for the track that is already playing must not restart it, and the two other ids
    // leave it alone.
    for (const auto* id : {BGM_LOBBY, BGM_LOBBY, BGM_SHOP, CLICK}) sounds.playBGM(id);
    EXPECT_EQ(sounds.music(), BGM_LOBBY);
    scheduler.advance(10min);
    sounds.playBGM(BGM_GALLERY);
    EXPECT_THAT(heard(), ElementsAre("+bgm_lobby", "-bgm_lobby", "+bgm_gallery"));
}

TEST_F(SoundManagerTest, AStopForgetsEvenATrackOnlyJustAskedFor) {
    sounds.playBGM(BGM_LOBBY);
    sounds.stopBGM();
    scheduler.advance(1s);
    // Resuming would start a remembered track again, so silence here shows that the stop cleared
    // it.
    sounds.pause();
    sounds.resume();
    EXPECT_THAT(heard(), ElementsAre("+bgm_lobby", "-bgm_lobby"));
    EXPECT_EQ(sounds.music(), "");
}

TEST_F(SoundManagerTest, NoTrackStartsWhilePausedAndResumeStartsTheLatest) {
    sounds.playBGM(BGM_LOBBY);
    sounds.playFX(WIN);
    heard();

    sounds.pause();
    // While paused, a track is only remembered. The pause has stopped the old sounds for good, so
    // resuming starts the gallery's music and brings back neither the lobby's nor the effect.
    sounds.playBGM(BGM_GALLERY);
    scheduler.advance(1s);
    EXPECT_THAT(heard(), ElementsAre("-bgm_lobby", "-win"));
    sounds.resume();
    EXPECT_THAT(heard(), ElementsAre("+bgm_gallery"));
}

TEST_F(SoundManagerTest, AnUnreadableTrackLeavesTheMusicPlayingUntilAPause) {
    sounds.playBGM(BGM_LOBBY);
    heard();
    package.redirect("bgm/", "/nowhere");

    // The new track can't be read from the redirected folder, so the old one is not stopped for
    // it.
    sounds.playBGM(BGM_GALLERY);
    EXPECT_THAT(heard(), IsEmpty());
    sounds.pause();
    // Both tracks lie under the redirected folder, so there is nothing that could start again.
    sounds.resume();
    EXPECT_THAT(heard(), ElementsAre("-bgm_lobby"));
}

}  // namespace
}  // namespace glimmora
