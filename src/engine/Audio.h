#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/AudioOutput.h"
#include "engine/Service.h"

namespace glimmora {

struct Playback;

/// Controls one playing of a sound. Dropping the handle does not stop it, and every call is harmless once it has ended.
class Sound {
public:
    Sound() = default;
    explicit Sound(std::weak_ptr<Playback> playback) : _playback(std::move(playback)) {}

    /// Ends it without its end callback.
    void stop();
    void setPaused(bool paused);
    /// True, paused or not, until it ends or is stopped.
    bool active() const;
    /// How far into the file it is; zero once it has ended.
    Duration position() const;

private:
    std::weak_ptr<Playback> _playback;
};

/// Plays the package's MP3 files, any number at once. Lengths come from the files' headers and time from the
/// Scheduler, so with no output nothing is decoded and every sound still ends when it should.
class Audio final : public Service<Audio> {
public:
    /// Silent when `output` is null.
    explicit Audio(std::unique_ptr<AudioOutput> output = nullptr);
    ~Audio();

    /// Nothing when the file is missing or is not an MP3.
    std::optional<Duration> length(std::string_view file);

    /// Plays to the end, whatever becomes of the caller.
    Sound play(std::string_view file, const SoundOptions& options = {});
    /// Plays for as long as `owner` lives, then calls `onEnd`, never from inside this call.
    /// A file that cannot be read counts as an empty one.
    Sound play(const Owner& owner, std::string_view file, const SoundOptions& options = {}, Action onEnd = {});

private:
    friend class Sound;

    void finish(const Playback& playback);
    void stop(const Playback& playback);
    void forget(const Playback& playback);

    std::unique_ptr<AudioOutput> _output;
    std::map<std::string, Duration> _lengths;
    std::vector<std::shared_ptr<Playback>> _playbacks;
    AudioOutput::Id _lastId = 0;
    Owner _owner;
};

}  // namespace glimmora
