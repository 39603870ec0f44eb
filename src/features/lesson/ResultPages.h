#pragma once

#include "features/lesson/ClearData.h"
#include "ui/AbstractPage.h"

namespace glimmora::lesson {

/// A won lesson: pays at once and saves the pay with the lesson's outcome, then lets the slot machine show the gold.
/// Its info has the lesson's `id`, the `skill` it was played at, the `master` count, the `charm` earned and the
/// outcome (see `Lesson::win`).
class LessonClear final : public AbstractPage {
public:
    LessonClear() : AbstractPage("lesson/clear") {}
    void initialize(const Info& info) override;

private:
    void showCharm();
    void showSkill(int skill, int master);
    void growReels();
    void spin();
    void tick();
    void showGold();
    Clip& reel(int index) { return child("lotto" + std::to_string(index + 1)); }

    ClearData _prize;
    Timer _spin;
    int _ticks = 0;
};

/// A lost lesson. It saves the outcome that its info holds (see `Lesson::lose`).
class LessonFail final : public AbstractPage {
public:
    LessonFail() : AbstractPage("lesson/fail") {}
    void initialize(const Info& info) override;
};

}  // namespace glimmora::lesson
