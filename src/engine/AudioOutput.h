#pragma once

#include <cstdint>
#include <string>

#include "engine/Owner.h"

namespace glimmora {

struct SoundOptions {
    /// From 0 to 1.
    double volume = 1;
    /// How many times it is played, with no gap between.
    int plays = 1;
    /// Where to start. Only for a sound that is played once.
    Duration from{};
    /// Decoded while it plays, as suits music. One streamed sound is heard at a time, under any number of others.
    bool streamed = false;
};

/// A device that makes MP3 files audible. It is never asked for the time: `Audio` keeps that.
class AudioOutput {
public:
    using Id = std::uint64_t;

    virtual ~AudioOutput() = default;

    /// The sound ends by itself.
    virtual void start(Id id, const std::string& path, const SoundOptions& options) = 0;
    virtual void setPaused(Id id, bool paused) = 0;
    virtual void stop(Id id) = 0;
};

}  // namespace glimmora
