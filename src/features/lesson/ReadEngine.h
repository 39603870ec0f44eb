#pragma once

#include <string>

#include "engine/Audio.h"

namespace glimmora::lesson {

/// Plays one narration, for as long as it lives. A file that cannot be read is a short silence.
class ReadEngine final : private Owner {
public:
    static constexpr Duration SILENCE = 100ms;

    /// Starts at once and plays `repeat` times: once for 0, and without end for a negative count.
    /// `complete` follows the last playing.
    ReadEngine(std::string file, int repeat, Action complete = {});

    /// Of one playing.
    Duration length() const { return _length.value_or(SILENCE); }

    void pause() { _sound.setPaused(true); }
    /// Does nothing unless it is paused.
    void resume() { _sound.setPaused(false); }

private:
    void play();

    std::string _file;
    std::optional<Duration> _length = Audio::getInstance().length(_file);
    int _repeat;
    Action _complete;
    Sound _sound;
};

}  // namespace glimmora::lesson
