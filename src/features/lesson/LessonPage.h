#pragma once

#include "features/lesson/Step.h"
#include "ui/AbstractPage.h"

namespace glimmora::lesson {

/// A page in the classroom.
class ClassroomPage : public AbstractPage {
protected:
    using AbstractPage::AbstractPage;

    /// Says that the lesson cannot be read, then returns to the mission board.
    void giveUp();
};

/// Plays a lesson: each of its steps after a card that announces it, then on to the result.
/// Its info names the lesson by `id`, and may name the `step` to begin with.
class LessonPage : public ClassroomPage {
public:
    void pause() override;
    void resume() override;

protected:
    LessonPage() : ClassroomPage("lesson/page") {}
    void begin(Kind kind, const Info& info);

private:
    void announce(const StepHeading& heading, const char* emblem, const Action& startStep);
    void listen();
    template <class QuizType>
    void examine(const StepHeading& heading, const char* emblem);
    void describePictures();
    void conclude(bool won);

    Clip& _container = child("container");
    std::optional<Lesson> _lesson;
    Ref<Step> _step;
};

/// A picture, puzzle or summary lesson, as the info's `type` says.
class VocaLearnPage final : public LessonPage {
public:
    void initialize(const Info& info) override { begin(vocabularyKind(info.whole("type")), info); }
};

/// A story lesson.
class StoryLearn final : public LessonPage {
public:
    void initialize(const Info& info) override { begin(Kind::STORY, info); }
};

}  // namespace glimmora::lesson
