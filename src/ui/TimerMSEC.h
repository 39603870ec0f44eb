#pragma once

#include <string>

#include "engine/DisplayObject.h"

namespace glimmora {

/// A countdown in seconds and hundredths that runs on frame ticks. It draws nothing; as a child of a
/// screen it pauses and ends with that screen.
///
/// The first tick already takes a second off: 30 seconds read 29:96 at once and end on the 697th tick.
class TimerMSEC final : public DisplayObject {
public:
    /// What is left. Neither number is ever negative.
    struct Time {
        int seconds = 0;
        int hundredths = 0;

        bool isUp() const { return seconds == 0; }
        /// Both with at least two digits.
        std::string totalSecond() const;
        std::string milliseconds() const;
    };

    /// Sets the seconds and starts.
    void initialize(int seconds);
    /// Goes on from where it stood; harmless while it runs.
    void start();
    void stop() { _ticker.cancel(); }
    /// Adds seconds, or takes them off. The next tick shows it.
    void updateTime(int seconds);

    /// On every tick while it runs. The last one is the one whose time `isUp`.
    Signal<Time> updated;

private:
    void tick();

    int _seconds = 0;
    int _hundredths = 0;
    int _ticks = 0;
    Timer _ticker;
};

}  // namespace glimmora
