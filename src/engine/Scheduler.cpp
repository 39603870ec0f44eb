/*
 * Keeps the game's clock and runs timers and frame listeners in order of due time as `advance`
 * moves it on. The lists own the tasks, while a `Timer` reaches its task only as long as that
 * exists. A task ends when its owner is gone or cleared, but stays in its list until the end of a
 * frame tick, so actions may cancel tasks while the lists are being walked.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace glimmora {

struct Task {
    Owner::Watch owner;
    Action action;
    Duration due{};
    Duration interval{};
    bool repeats = true;
    bool paused = false;
    bool quiet = false;

    bool ended() const { return !owner.alive(); }
    bool running() const { return !ended() && !paused && !owner.get()->isPaused(); }
};

namespace {

/// Absorbs the rounding of summed doubles, so that a timer due "now" is not missed by a hair.
constexpr Duration TOLERANCE{1e-4};
// A repeating timer with an interval of zero would stay due for ever, and `advance` would never
// return.
constexpr Duration SHORTEST_INTERVAL{1};

void dropEnded(std::vector<std::shared_ptr<Task>>& tasks) {
    std::erase_if(tasks, [](const auto& task) { return task->ended(); });
}

}  // namespace

void Timer::cancel() {
    if (const auto task = _task.lock()) task->owner = {};
}

void Timer::setPaused(bool paused) {
    if (const auto task = _task.lock()) task->paused = paused;
}

bool Timer::pending() const {
    const auto task = _task.lock();
    return task && !task->ended();
}

Timer Scheduler::addTimer(const Owner& owner, Duration interval, bool repeats, Action action) {
    interval = std::max(interval, repeats ? SHORTEST_INTERVAL : Duration::zero());
    _timers.push_back(
        std::make_shared<Task>(Task{owner.watch(), std::move(action), _now + interval, interval, repeats}));
    return Timer(_timers.back());
}

Timer Scheduler::addFrameListener(const Owner& owner, Action action) {
    _frameListeners.push_back(std::make_shared<Task>(Task{owner.watch(), std::move(action)}));
    return Timer(_frameListeners.back());
}

Timer Scheduler::addQuietFrameListener(const Owner& owner, Action action) {
    Timer timer = addFrameListener(owner, std::move(action));
    _frameListeners.back()->quiet = true;
    return timer;
}

void Scheduler::advance(Duration time) {
    const auto end = _now + time;
    while (true) {
        const auto timer = nextTimer();
        // On a tie the timer runs before the frame.
        const bool timerFirst = timer && timer->due <= nextFrame() + TOLERANCE;
        const auto due = timerFirst ? timer->due : nextFrame();
        if (due > end + TOLERANCE) break;

        moveTo(due);
        if (!timerFirst) {
            runFrame();
            continue;
        }
        // Counted from the due time and not from the clock, so lateness does not add up.
        timer->due += timer->interval;
        // Ended before its action runs, so `pending` is already false in there; the local pointer
        // keeps the task alive.
        if (!timer->repeats) timer->owner = {};
        stir();
        timer->action();
    }
    moveTo(end);
}

Duration Scheduler::untilNext() const {
    const auto timer = nextTimer();
    return std::max(Duration::zero(), (timer ? std::min(timer->due, nextFrame()) : nextFrame()) - _now);
}

Duration Scheduler::nextFrame() const {
    // Worked out from the frame count, so that rounding does not build up over a long run.
    return Duration(static_cast<double>(_frames + 1) * 1000.0 / FRAME_RATE);
}

std::shared_ptr<Task> Scheduler::nextTimer() const {
    const std::shared_ptr<Task>* first = nullptr;
    for (const auto& timer : _timers) {
        if ((!first || timer->due < (*first)->due) && timer->running()) first = &timer;
    }
    return first ? *first : nullptr;
}

void Scheduler::moveTo(Duration time) {
    if (time <= _now) return;
    for (const auto& timer : _timers) {
        // A paused timer keeps its remaining time: with 300 ms left, it still has 300 after a
        // pause of 500.
        if (!timer->running()) timer->due += time - _now;
    }
    _now = time;
}

void Scheduler::runFrame() {
    ++_frames;
    // Listeners added during this tick begin with the next one.
    const auto count = _frameListeners.size();
    for (std::size_t i = 0; i < count; ++i) {
        Task& listener = *_frameListeners[i];
        // A quiet listener runs on while its owner is paused, and does not make `Renderer::update`
        // look at the tree.
        if (listener.ended() || listener.paused || (!listener.quiet && listener.owner.get()->isPaused())) continue;
        if (!listener.quiet) stir();
        listener.action();
    }
    dropEnded(_frameListeners);
    dropEnded(_timers);
    frameEnded.emit();
}

}  // namespace glimmora
