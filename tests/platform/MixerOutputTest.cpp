#include "platform/MixerOutput.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Package.h"

namespace glimmora {
namespace {

TEST(MixerOutput, IsNullWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "absent", 1);
    EXPECT_EQ(openMixerOutput(), nullptr);
}

TEST(MixerOutput, ControlsASoundAndTheMusicUnderItApart) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Package package;
    const auto output = openMixerOutput();
    ASSERT_NE(output, nullptr);

    output->start(1, package.path("bgm/bgm_lobby.mp3"), {.volume = 0.25, .plays = 100, .streamed = true});
    output->start(2, package.path("sfx/go.mp3"), {.plays = 1000});
    output->start(3, package.path("sfx/missing.mp3"), {});
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    EXPECT_EQ(Mix_Playing(-1), 1);

    output->setPaused(2, true);
    EXPECT_EQ(Mix_Paused(-1), 1);
    EXPECT_FALSE(Mix_PausedMusic());
    output->stop(2);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(Mix_PlayingMusic());
    output->stop(1);
    EXPECT_FALSE(Mix_PlayingMusic());
}

}  // namespace
}  // namespace glimmora
