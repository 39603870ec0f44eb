#pragma once

#include <string>

#include "engine/DisplayObject.h"

namespace glimmora {

/// A countdown in tenths of a second. It counts the firings of its timer, not the time that has passed.
/// It draws nothing; as a child of a screen it ends with that screen.
class TickClock final : public DisplayObject {
public:
    static constexpr int TICKS_PER_SECOND = 10;

    explicit TickClock(int seconds) : _total(seconds * TICKS_PER_SECOND) {}

    /// Goes on from the last tick.
    void start();
    void stop() { _ticker.cancel(); }
    /// Adds time, up to what it had at first. The next tick shows it.
    void giveBack(int seconds);

    int ticksLeft() const { return _total - _ticks; }
    /// The share of the time that is gone, from 0 to 1.
    double spent() const { return static_cast<double>(_ticks) / _total; }
    /// Seconds and hundredths: "14:90", "0:10".
    std::string reading() const;

    Signal<> ticked;
    /// After the last tick.
    Signal<> expired;

private:
    void tick();

    int _total;
    int _ticks = 0;
    Timer _ticker;
};

}  // namespace glimmora
