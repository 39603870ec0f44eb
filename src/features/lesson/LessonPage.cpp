/*
 * Takes a lesson from its announcing card to its result page. `begin` loads the lesson and picks
 * the route: the puzzle and the summary go straight to a card quiz, while the other kinds listen
 * first and then describe pictures. A click on the card swaps it for the step, whose signal leads
 * on to the next card or to `conclude`.
 */
#include "features/lesson/LessonPage.h"

#include "features/lesson/ListenStep.h"
#include "features/lesson/Quiz.h"

namespace glimmora::lesson {
namespace {

constexpr auto STEP1_TITLE = "Listen & Repeat";
constexpr auto STEP2_TITLE = "Picture Description";
// Both the number in the heading and the `step` in the page's info that skips the listening.
constexpr int QUIZ_STEP = 2;

}  // namespace

void ClassroomPage::giveUp() {
    popups().open(texts().TITLE_ERROR(), texts().LESSON_ERROR()).onClose(*this, [this] {
        changePage(Constant::MISSION);
    });
}

void LessonPage::begin(Kind kind, const Info& info) {
    _lesson = Lesson::load(kind, info.whole("id"));
    if (!_lesson) {
        giveUp();
    } else if (kind == Kind::PUZZLE) {
        examine<CardQuiz>({1, getTitle(kind), texts().LESSON_PUZZLE()}, "puzzle");
    } else if (kind == Kind::SUMMARY) {
        examine<CardQuiz>({1, getTitle(kind), texts().LESSON_SUMMARY()}, "summary");
    } else if (info.whole("step") == QUIZ_STEP) {
        describePictures();
    } else {
        listen();
    }
}

void LessonPage::pause() {
    // There is no step yet while the first card waits for its click.
    if (_step) _step->pause();
}

void LessonPage::resume() {
    if (_step) _step->resume();
}

void LessonPage::announce(const StepHeading& heading, const char* emblem, const Action& startStep) {
    _container.removeChildren();
    auto& card = _container.add<StepStarter>(heading, emblem);
    sounds().playFX(FXConstant::LESSON_PREVIEW, card);
    // `startStep` is copied, because the click comes long after `announce` has returned.
    card.onClick([this, startStep] {
        _container.removeChildren();
        sounds().playFX(FXConstant::LESSON_CLICK, *this);
        startStep();
    });
}

void LessonPage::listen() {
    const StepHeading heading{1, STEP1_TITLE, texts().LESSON_LISTEN_AND_REPEAT()};
    announce(heading, "listen", [this, heading] {
        auto& step = _container.add<ListenStep>(*_lesson, heading);
        step.finished.connect(*this, [this] { describePictures(); });
        _step = step;
    });
}

template <class QuizType>
void LessonPage::examine(const StepHeading& heading, const char* emblem) {
    announce(heading, emblem, [this, heading] {
        auto& quiz = _container.add<QuizType>(*_lesson, heading);
        // Connected before the quiz starts, so that no verdict can be missed. `start` is a
        // separate call because it reaches the virtual `ask`, which needs the finished quiz.
        quiz.judged.connect(*this, [this](bool won) { conclude(won); });
        quiz.start();
        _step = quiz;
    });
}

void LessonPage::describePictures() {
    examine<PictureQuiz>({QUIZ_STEP, STEP2_TITLE, texts().LESSON_QUIZ()}, "quiz");
}

void LessonPage::conclude(bool won) {
    // Just one of `win` and `lose` runs, and it changes the clears, so this must happen once per
    // sitting.
    changePage(won ? Constant::LESSON_CLEAR : Constant::LESSON_FAIL, won ? _lesson->win() : _lesson->lose());
}

}  // namespace glimmora::lesson
