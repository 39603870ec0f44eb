#pragma once

#include <cstdint>
#include <vector>

#include "engine/Owner.h"
#include "engine/Service.h"
#include "engine/Signal.h"

namespace glimmora {

/// The game's one clock. It moves only when the host advances it, in real time or as fast as a test likes.
class Scheduler final : public Service<Scheduler> {
public:
    /// Time since the game started.
    Duration now() const { return _now; }

    /// Moves the clock on, firing timers and frame ticks in the order they fall due.
    void advance(Duration time);

    /// How long the host may sleep before something falls due.
    Duration untilNext() const;

    Timer addTimer(const Owner& owner, Duration interval, bool repeats, Action action);
    Timer addFrameListener(const Owner& owner, Action action);
    /// For a frame listener that as a rule changes nothing that shows: it calls `stir` when it does. It is called
    /// even while its owner is paused, and looks for itself.
    Timer addQuietFrameListener(const Owner& owner, Action action);

    /// Grows whenever a timer or a frame listener has run, but for quiet listeners that did not call `stir`. While it
    /// stands still, nothing that the clock drives has changed what the stage shows.
    std::uint64_t stirs() const { return _stirs; }
    void stir() { ++_stirs; }

    /// Emitted after a frame's listeners have run, when no handler is on the stack.
    Signal<> frameEnded;

private:
    Duration nextFrame() const;
    std::shared_ptr<Task> nextTimer() const;
    void moveTo(Duration time);
    void runFrame();

    Duration _now{};
    std::int64_t _frames = 0;
    std::uint64_t _stirs = 0;
    std::vector<std::shared_ptr<Task>> _timers;
    std::vector<std::shared_ptr<Task>> _frameListeners;
};

}  // namespace glimmora
