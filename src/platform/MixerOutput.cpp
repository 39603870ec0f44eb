#include "platform/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/Log.h"

namespace glimmora {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int SPEAKERS = 2;
constexpr std::size_t BYTES_PER_SAMPLE = SPEAKERS * sizeof(Sint16);
constexpr int BUFFER_SAMPLES = 1024;
constexpr int CHANNEL_COUNT = 32;

int mixerVolume(const SoundOptions& options) {
    return static_cast<int>(std::lround(std::clamp(options.volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

void dropBeginning(Mix_Chunk& chunk, Duration time) {
    const auto samples = static_cast<std::size_t>(std::max(0.0, time / 1s * SAMPLE_RATE));
    const auto bytes = static_cast<Uint32>(std::min<std::size_t>(samples * BYTES_PER_SAMPLE, chunk.alen));
    chunk.alen -= bytes;
    std::memmove(chunk.abuf, chunk.abuf + bytes, chunk.alen);
}

/// ALSA's library has lines of its own for standard error, eight of them where there is no sound card, which say
/// no more than the one line that the game writes when it plays without sound. Where SDL plays through it, it is the
/// same library, so this quiets them too.
void quietAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/,
               ...) {}

void warnUnplayable(const std::string& path) {
    logging::warn("cannot play " + path + ": " + Mix_GetError());
}

/// SDL2_mixer's one music stream and its channels. A sound that is not streamed is short, so it is decoded
/// whole each time it starts.
class MixerOutput final : public AudioOutput {
public:
    MixerOutput() { Mix_AllocateChannels(CHANNEL_COUNT); }

    ~MixerOutput() override {
        _music.reset();
        _channels = {};
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void start(Id id, const std::string& path, const SoundOptions& options) override {
        if (options.streamed) {
            startMusic(id, path, options);
        } else {
            startChunk(id, path, options);
        }
    }

    void setPaused(Id id, bool paused) override {
        if (id == _musicId) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        for (int i = 0; i < CHANNEL_COUNT; ++i) {
            if (_channels[i].id == id) paused ? Mix_Pause(i) : Mix_Resume(i);
        }
    }

    /// Freeing a chunk or the music also halts it.
    void stop(Id id) override {
        if (id == _musicId) _music.reset();
        for (auto& channel : _channels) {
            if (channel.id == id) channel = {};
        }
    }

private:
    struct Free {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    };
    struct Channel {
        Id id = 0;
        std::unique_ptr<Mix_Chunk, Free> chunk;
    };

    void startMusic(Id id, const std::string& path, const SoundOptions& options) {
        _musicId = id;
        _music.reset(Mix_LoadMUS(path.c_str()));
        if (!_music) return warnUnplayable(path);

        Mix_VolumeMusic(mixerVolume(options));
        if (Mix_FadeInMusicPos(_music.get(), options.plays, 0, options.from / 1s) < 0) warnUnplayable(path);
    }

    void startChunk(Id id, const std::string& path, const SoundOptions& options) {
        std::unique_ptr<Mix_Chunk, Free> chunk(Mix_LoadWAV(path.c_str()));
        if (!chunk) return warnUnplayable(path);
        dropBeginning(*chunk, options.from);
        Mix_VolumeChunk(chunk.get(), mixerVolume(options));

        // With every channel busy, one sound more would not be missed.
        const int channel = Mix_PlayChannel(-1, chunk.get(), options.plays - 1);
        if (channel >= 0) _channels.at(channel) = {id, std::move(chunk)};
    }

    Id _musicId = 0;
    std::unique_ptr<Mix_Music, Free> _music;
    std::array<Channel, CHANNEL_COUNT> _channels;
};

}  // namespace

std::unique_ptr<AudioOutput> openMixerOutput() {
    snd_lib_error_set_handler(quietAlsa);
    const bool hasAudio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasAudio && Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, SPEAKERS, BUFFER_SAMPLES, nullptr, 0) == 0) {
        return std::make_unique<MixerOutput>();
    }
    logging::info(std::string("playing without sound: ") + SDL_GetError());
    if (hasAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

}  // namespace glimmora
