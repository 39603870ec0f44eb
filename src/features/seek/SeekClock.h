#pragma once

#include "engine/Owner.h"

namespace glimmora::seek {

/// The time of a search, counted in ticks. A second that has begun counts as spent, so the "30 seconds"
/// are over after 29.1.
class SeekClock {
public:
    static constexpr int LIMITTIME = 30;
    static constexpr int LAP = 20;  ///< Ticks in a second.
    static constexpr Duration TICK{1000 / LAP};

    void tick();
    /// Takes effect at the next tick.
    void miss() { ++_misses; }

    /// Whole seconds; 0 means that time is up.
    int remaining() const;
    /// The two flickering digits after the seconds. They are only for show.
    int drawFraction() const;
    /// The share of the time that is spent, from 0 to 1.
    double factor() const;

private:
    int _ticks = 0;
    int _misses = 0;
    int _elapsed = 0;
};

}  // namespace glimmora::seek
