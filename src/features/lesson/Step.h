#pragma once

#include "features/lesson/Lesson.h"
#include "features/lesson/ReadEngine.h"
#include "features/lesson/Widgets.h"

namespace glimmora::lesson {

/// A part of a lesson that shows one word or sentence after another and narrates it.
/// Its delays run on during a pause, but what would be heard or timed waits for the resume.
class Step : public View {
public:
    virtual void pause();
    virtual void resume();

protected:
    /// Between showing a word and speaking it, and between one word and the next.
    static constexpr auto BEAT = 500ms;

    /// The lesson must outlive the step.
    Step(const Art& art, const Lesson& lesson, const StepHeading& heading);

    /// Sets what happens next, in place of whatever was due.
    void schedule(Duration delay, Action action);
    /// The same for an action that cannot start during a pause. A resume starts it at once.
    void scheduleUnpaused(Duration delay, const Action& action);
    bool isSuspended() const { return _suspended; }

    const Lesson& _lesson;
    std::optional<ReadEngine> _readEngine;

private:
    void startHeld();

    Timer _pending;
    Action _held;
    bool _suspended = false;
};

}  // namespace glimmora::lesson
