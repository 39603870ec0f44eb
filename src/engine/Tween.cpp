/*
 * Moves numeric fields of a display object towards goals over time. The setters only record tracks
 * and callbacks in a state shared with a per-frame callback on the target, which does the work.
 * Tweens are started from the target's own list, older before newer, and one that starts takes its
 * fields away from the older ones.
 */
#include "engine/Tween.h"

#include <algorithm>

#include "engine/DisplayObject.h"
#include "engine/Scheduler.h"

namespace glimmora {

struct Tween::State {
    struct Track {
        double* value;
        double from;
        double to;
    };

    DisplayObject& target;
    Duration length;
    Ease ease;
    Duration lastStep;
    /// Negative during the delay.
    Duration elapsed{};
    bool started = false;
    std::vector<Track> tracks;
    std::function<void(double)> onUpdate;
    Action onComplete;
    Timer timer;

    // Capped at FRAME_TIME, so that after a stall the motion goes on from where it was instead of
    // jumping ahead.
    Duration sinceLastStep() const { return std::min(Scheduler::getInstance().now() - lastStep, FRAME_TIME); }

    void startIfDue() {
        if (started || !timer.pending() || elapsed + sinceLastStep() < Duration::zero()) return;
        started = true;
        // Read again here, since the value may have moved during the delay.
        for (auto& track : tracks) track.from = *track.value;
        for (const auto& older : target._tweens) {
            if (older._state.get() == this) break;
            older._state->yieldTo(*this);
        }
    }

    void yieldTo(const State& newer) {
        const auto taken = std::erase_if(tracks, [&](const Track& track) {
            return std::ranges::find(newer.tracks, track.value, &Track::value) != newer.tracks.end();
        });
        // A tween that loses its last track ends without onComplete; one that never had tracks,
        // only callbacks, goes on.
        if (taken > 0 && tracks.empty()) timer.cancel();
    }

    void step() {
        // Newer tweens start first, so that one they replace cannot still complete on this tick.
        for (const auto& tween : target._tweens) tween._state->startIfDue();
        // Added before lastStep is renewed, or the gap would be zero. The delay's overshoot
        // counts: from -5 ms, a gap of 20 ms gives 15 ms, a quarter of a 60 ms tween.
        elapsed += sinceLastStep();
        lastStep = Scheduler::getInstance().now();
        if (!started || !timer.pending()) return;

        // A length of zero is done at once, so it is never divided by.
        const bool done = elapsed >= length - 1us;
        const double progress = done ? 1 : ease(elapsed / length);
        for (const auto& track : tracks)
            *track.value = done ? track.to : track.from + (track.to - track.from) * progress;
        if (onUpdate) onUpdate(progress);
        // onUpdate may have cancelled the tween, which then does not complete.
        if (!done || !timer.pending()) return;
        timer.cancel();
        if (onComplete) onComplete();
    }
};

Tween::Tween(DisplayObject& target, Duration time, Ease ease)
    : _state(std::make_shared<State>(State{target, time, ease, Scheduler::getInstance().now()})) {
    _state->timer = target.eachFrame([state = _state] { state->step(); });
}

Tween& Tween::x(double to) {
    return property(_state->target.x, to);
}
Tween& Tween::y(double to) {
    return property(_state->target.y, to);
}
Tween& Tween::scaleX(double to) {
    return property(_state->target.scaleX, to);
}
Tween& Tween::scaleY(double to) {
    return property(_state->target.scaleY, to);
}
Tween& Tween::rotation(double to) {
    return property(_state->target.rotation, to);
}
Tween& Tween::alpha(double to) {
    return property(_state->target.alpha, to);
}
Tween& Tween::brightness(double to) {
    return property(_state->target.brightness, to);
}
Tween& Tween::tintAmount(double to) {
    return property(_state->target.tintAmount, to);
}
Tween& Tween::saturation(double to) {
    return property(_state->target.saturation, to);
}
Tween& Tween::blurX(double to) {
    return property(_state->target.blurX, to);
}
Tween& Tween::blurY(double to) {
    return property(_state->target.blurY, to);
}

Tween& Tween::property(double& value, double to) {
    _state->tracks.push_back({&value, value, to});
    return *this;
}

// Replaces an earlier delay instead of adding to it.
Tween& Tween::delay(Duration time) {
    _state->elapsed = -time;
    return *this;
}

Tween& Tween::onUpdate(std::function<void(double)> action) {
    _state->onUpdate = std::move(action);
    return *this;
}

Tween& Tween::then(Action action) {
    _state->onComplete = std::move(action);
    return *this;
}

// Matched by address: a copy of the field finds no track and gives `otherwise`.
double Tween::goalOf(const double& value, double otherwise) const {
    const auto track = std::ranges::find(_state->tracks, &value, &State::Track::value);
    return running() && track != _state->tracks.end() ? track->to : otherwise;
}

// Leaves the fields where the last step put them, without calling onComplete.
void Tween::cancel() {
    if (_state) _state->timer.cancel();
}

void Tween::setPaused(bool paused) {
    if (_state) _state->timer.setPaused(paused);
}

bool Tween::running() const {
    return _state && _state->timer.pending();
}

}  // namespace glimmora
