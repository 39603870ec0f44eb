/*
 * Opens the mixer output under three SDL audio drivers, each set in the environment before the
 * call, since that is where SDL looks. Without a device the output must be null, and the player is
 * told in a single line. With the dummy driver, SDL_mixer's own counters show what started, paused
 * and stopped.
 */
#include "platform/MixerOutput.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/Package.h"

namespace glimmora {
namespace {

TEST(MixerOutput, IsNullWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "absent", 1);
    EXPECT_EQ(openMixerOutput(), nullptr);
}

TEST(MixerOutput, SaysInOneLineOfItsOwnThatItPlaysWithoutSound) {
    // A device that no sound card has, so that ALSA's library fails to open it as it does where there is none.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "glimmora_no_such_device", 1);
    std::FILE* caught = std::tmpfile();
    ASSERT_NE(caught, nullptr);
    // Empties the buffer first, so that nothing written earlier lands in the file. The descriptor
    // itself is redirected, which also catches what a library writes to it directly.
    std::fflush(stderr);
    const int before = dup(STDERR_FILENO);
    dup2(fileno(caught), STDERR_FILENO);
    const auto output = openMixerOutput();
    std::fflush(stderr);
    dup2(before, STDERR_FILENO);
    close(before);

    std::string said(4096, '\0');
    std::rewind(caught);
    said.resize(std::fread(said.data(), 1, said.size(), caught));
    std::fclose(caught);
    EXPECT_EQ(output, nullptr);
    EXPECT_NE(said.find("playing without sound"), std::string::npos) << said;
    EXPECT_EQ(said.find("ALSA lib"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST(MixerOutput, ControlsASoundAndTheMusicUnderItApart) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const Package package;
    const auto output = openMixerOutput();
    ASSERT_NE(output, nullptr);

    output->start(1, package.path("bgm/bgm_lobby.mp3"), {.volume = 0.25, .plays = 100, .streamed = true});
    output->start(2, package.path("sfx/go.mp3"), {.plays = 1000});
    output->start(3, package.path("sfx/missing.mp3"), {});
    // The streamed sound plays as SDL_mixer's music and the other on a channel. `Mix_Playing(-1)`
    // counts channels alone, so 1 means that the missing file started nothing.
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
