/*
 * Keeps one delayed action at a time and holds back the unpaused kind while the step is suspended.
 */
#include "features/lesson/Step.h"

namespace glimmora::lesson {

Step::Step(const Art& art, const Lesson& lesson, const StepHeading& heading) : View(art), _lesson(lesson) {
    child<StepTitle>("titleMC", heading);
}

void Step::pause() {
    _suspended = true;
    if (_readEngine) _readEngine->pause();
}

void Step::resume() {
    _suspended = false;
    if (_readEngine) _readEngine->resume();
    startHeld();
}

void Step::schedule(Duration delay, Action action) {
    _pending.cancel();
    _held = {};
    _pending = after(delay, std::move(action));
}

void Step::scheduleUnpaused(Duration delay, const Action& action) {
    // Must come before the assignment below, because schedule() empties _held.
    schedule(delay, [this] { startHeld(); });
    _held = action;
}

void Step::startHeld() {
    if (_suspended || !_held) return;
    _pending.cancel();
    // Emptied before the call, so that the action can itself schedule the next one.
    std::exchange(_held, {})();
}

}  // namespace glimmora::lesson
