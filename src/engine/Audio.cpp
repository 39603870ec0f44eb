/*
 * Keeps a list of playbacks, each timed by the Scheduler's clock and ended by a timer of its own,
 * while the optional output only makes them audible. The list holds the owning pointers and a
 * `Sound` holds a weak one, so taking a playback off the list is what ends it for its handles.
 * That happens when its time is up, when it is stopped, or at the frame after its owner has died.
 */
#include "engine/Audio.h"

#include <mpg123.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Package.h"
#include "engine/Scheduler.h"

namespace glimmora {

/// It owns its own timers, so a paused page cannot hold back the end of a sound that is still heard.
struct Playback final : Owner {
    AudioOutput::Id id = 0;
    Owner::Watch owner;
    Action onEnd;
    Duration length{};
    /// The clock's time at the start of the file, moved on by every pause.
    Duration origin{};
    std::optional<Duration> pausedAt;

    // Holds back the timer that ends it, so the end moves along with the pause.
    bool isPaused() const override { return pausedAt.has_value(); }
};

namespace {

Duration now() {
    return Scheduler::getInstance().now();
}

/// Reads the header only.
std::optional<Duration> readLength(const std::string& path) {
    const std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> file(mpg123_new(nullptr, nullptr), mpg123_delete);
    if (!file) return std::nullopt;
    mpg123_param(file.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);

    mpg123_frameinfo info{};
    if (mpg123_open(file.get(), path.c_str()) != MPG123_OK || mpg123_info(file.get(), &info) != MPG123_OK) {
        return std::nullopt;
    }
    const auto samples = mpg123_length(file.get());
    if (samples <= 0) return std::nullopt;
    // In milliseconds: 441000 samples at 44100 a second give 10000.
    return Duration(1000.0 * static_cast<double>(samples) / static_cast<double>(info.rate));
}

}  // namespace

void Sound::stop() {
    if (const auto playback = _playback.lock()) Audio::getInstance().stop(*playback);
}

void Sound::setPaused(bool paused) {
    const auto playback = _playback.lock();
    if (!playback || playback->isPaused() == paused) return;

    // Shifts the origin by the time spent paused. Started at 1000, paused at 3000 and resumed at
    // 8000, it gets the origin 6000 and goes on from 2000.
    if (!paused) playback->origin += now() - *playback->pausedAt;
    playback->pausedAt = paused ? std::optional(now()) : std::nullopt;
    if (const auto& output = Audio::getInstance()._output) output->setPaused(playback->id, paused);
}

bool Sound::active() const {
    return !_playback.expired();
}

Duration Sound::position() const {
    const auto playback = _playback.lock();
    if (!playback || playback->length == Duration::zero()) return {};
    const auto played = playback->pausedAt.value_or(now()) - playback->origin;
    // Repeats wrap round: 4000 ms into a 3000 ms sound that plays twice, the position is 1000 ms.
    return Duration(std::fmod(played.count(), playback->length.count()));
}

Audio::Audio(std::unique_ptr<AudioOutput> output) : _output(std::move(output)) {
    // Quiet: what it stops is only heard. Its owner never pauses.
    Scheduler::getInstance().addQuietFrameListener(_owner, [this] {
        // Backwards, because `stop` removes the entry and moves up those behind it.
        for (auto i = _playbacks.size(); i-- > 0;) {
            if (!_playbacks[i]->owner.alive()) stop(*_playbacks[i]);
        }
    });
}

Audio::~Audio() = default;

std::optional<Duration> Audio::length(std::string_view file) {
    const auto path = Package::getInstance().path(file);
    if (const auto known = _lengths.find(path); known != _lengths.end()) return known->second;

    const auto length = readLength(path);
    if (length) {
        // Only a length that was found is kept, so a file that failed is read again at the next
        // request.
        _lengths.emplace(path, *length);
    } else {
        logging::warn("cannot read the sound " + path);
    }
    return length;
}

Sound Audio::play(std::string_view file, const SoundOptions& options) {
    return play(_owner, file, options);
}

Sound Audio::play(const Owner& owner, std::string_view file, const SoundOptions& options, Action onEnd) {
    const auto playback = _playbacks.emplace_back(std::make_shared<Playback>());
    playback->id = ++_lastId;
    playback->owner = owner.watch();
    playback->onEnd = std::move(onEnd);
    playback->length = length(file).value_or(Duration::zero());
    playback->origin = now() - options.from;

    // A 3000 ms sound played twice lasts 6000 ms; a 10000 ms one started at 4000 lasts 6000 ms
    // too. An unreadable file gives no positive duration, so the output is not started, but the
    // timer still brings its end.
    const auto duration = playback->length * options.plays - options.from;
    // Captures a reference, as a shared pointer in the playback's own timer would keep the
    // playback alive.
    playback->after(duration, [this, &ended = *playback] { finish(ended); });
    if (_output && duration > Duration::zero()) {
        _output->start(playback->id, Package::getInstance().path(file), options);
    }
    return Sound(playback);
}

/// The device runs a little behind the clock, so it is left to play the last moments out.
void Audio::finish(const Playback& playback) {
    // Copied out before `forget`, which may destroy the playback. The callback runs last, when the
    // sound no longer counts as active.
    const auto onEnd = playback.owner.alive() ? playback.onEnd : Action();
    forget(playback);
    if (onEnd) onEnd();
}

void Audio::stop(const Playback& playback) {
    if (_output) _output->stop(playback.id);
    forget(playback);
}

void Audio::forget(const Playback& playback) {
    // The id is copied, since erasing the entry can destroy the playback that the reference points
    // to.
    std::erase_if(_playbacks, [id = playback.id](const auto& other) { return other->id == id; });
}

}  // namespace glimmora
