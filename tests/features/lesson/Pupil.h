#pragma once

#include "harness/GameTest.h"
#include "harness/Learner.h"
#include "util/LocalDataManager.h"
#include "util/Numbers.h"

namespace glimmora::lesson {

/// A learner, and short cuts to any lesson. `Fixture` is GameTest or Tour.
template <class Fixture>
class Pupil : public Fixture {
protected:
    /// The game ends before the ears that listen to it.
    ~Pupil() override { this->kill(); }

    std::unique_ptr<AudioOutput> makeAudioOutput() override { return _learner.ears(); }

    static void setClears(Kind kind, const std::vector<int>& clears) {
        LocalDataManager::getInstance().write(getName(kind), "progress=" + joinInts(clears));
    }
    static int clears(Kind kind, int lesson = 0) {
        return ProgressList::load(kind, LessonList::load(kind).value()).getProgress(lesson);
    }

    void openList(Kind kind) {
        this->open(kind == Kind::STORY ? Constant::STORY_LIST : Constant::VOCA_LIST, {{"id", static_cast<int>(kind)}});
    }

    /// Pays for a lesson on its list and comes to its first card.
    void enrol(Kind kind, int lesson = 0) {
        this->player().fullStamina();
        openList(kind);
        _learner.enrol(kind, lesson);
    }

    /// Goes through everything that comes before the first question.
    void beginQuiz(Kind kind, int lesson = 0) {
        enrol(kind, lesson);
        _learner.beginQuiz();
    }

    /// The whole seconds on the clock.
    int seconds() {
        const auto digit = [this](const char* path) { return this->template objectAs<Clip>(path).currentFrame() - 1; };
        return digit("timerMc.mc0") * 10 + digit("timerMc.mc1");
    }

    moves::Learner _learner{*this};
};

}  // namespace glimmora::lesson
