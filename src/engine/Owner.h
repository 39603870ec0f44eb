#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace glimmora {

using namespace std::chrono_literals;

/// Both `300ms` and `0.3s` convert to it.
using Duration = std::chrono::duration<double, std::milli>;
using Action = std::function<void()>;

constexpr int FRAME_RATE = 24;
constexpr Duration FRAME_TIME{1000.0 / FRAME_RATE};

struct Task;

/// Controls a timer, frame listener or tween. Dropping the handle does not stop it.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::weak_ptr<Task> task) : _task(std::move(task)) {}

    /// Ends it without calling it. Harmless when it has ended already.
    void cancel();
    /// A paused timer keeps the time it has left.
    void setPaused(bool paused);
    /// True until it has fired for the last time or was cancelled.
    bool pending() const;

private:
    std::weak_ptr<Task> _task;
};

/// Whatever waits for something. Every listener, timer, tween and request has an owner and ends with it.
/// Derive from it (every display object does) or keep one as a member.
class Owner {
public:
    /// Tells whether an owner still wants its callbacks.
    class Watch {
    public:
        Watch() = default;
        /// The owner, or null once it has ended.
        const Owner* get() const { return _cell ? *_cell : nullptr; }
        bool alive() const { return get() != nullptr; }

    private:
        friend class Owner;
        std::shared_ptr<const Owner*> _cell;
    };

    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() { retire(); }

    /// Calls `action` once. Even with no delay, never from inside this call.
    Timer after(Duration delay, Action action) const;
    /// Calls `action` again and again, without drift and without rounding to frames.
    Timer every(Duration interval, Action action) const;
    /// Calls `action` on every frame tick.
    Timer eachFrame(Action action) const;

    Watch watch() const;
    /// While true, this owner's timers, frame listeners and tweens stand still.
    virtual bool isPaused() const { return false; }

protected:
    /// Ends all callbacks, present and future, ahead of destruction.
    void retire();
    bool isRetired() const { return _retired; }

private:
    mutable Watch _self;
    bool _retired = false;
};

}  // namespace glimmora
