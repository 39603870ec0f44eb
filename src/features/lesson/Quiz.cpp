/*
 * Runs the timed quiz and its two forms, one answered by pictures and one by cards. `start` sets
 * the clock and calls `open`, which has the derived class lay out the question through `ask`. The
 * derived class reports back through `answer`, and `goOn` opens the next question or calls
 * `finish`. The clock can also end the quiz, through `tick`.
 */
#include "features/lesson/Quiz.h"

#include "ui/Entrances.h"
#include "util/ArrayUtil.h"
#include "util/Numbers.h"

namespace glimmora::lesson {
namespace {

/// In seconds.
constexpr int DECREASETIME = -5;
constexpr auto VERDICT_TIME = 1000ms;
constexpr auto JUDGE_DELAY = 1000ms;
constexpr auto WORDS_FADE = 300ms;
constexpr int WRONG_CHOICES = 2;

// The kit goes inside the holder, so that closing the answers shuts it off too.
AbstractKit& addKit(DisplayObject& holder, Kind kind) {
    if (kind == Kind::SUMMARY) return holder.add<ChoiceKit>();
    return holder.add<SpellKit>();
}

}  // namespace

Quiz::Quiz(const Art& art, const Lesson& lesson, const StepHeading& heading)
    : Step(art, lesson, heading), _order(ArrayUtil::getRandomIndex(static_cast<int>(lesson.content().size()), TOTAL)) {
    for (int i = 0; i < std::ssize(_order); ++i) {
        auto& mark = child("marks").add<Clip>("lesson/widgets#mark");
        mark.name = "ox" + std::to_string(i);
        mark.x = i * mark.child("area").width();
        _marks.push_back(&mark);
    }
    // The right answers needed: a cutline of 0.7 shows 7.
    text("missionTxt2").setText(formatNumber(lesson.level().cutline * TOTAL));
    _timer.updated.connect(*this, [this](TimerMSEC::Time time) { tick(time); });
}

void Quiz::start() {
    _timer.initialize(_lesson.level().limitTime);
    open();
}

void Quiz::pause() {
    Step::pause();
    _timer.stop();
    // Applies the remembered state again now that the step is suspended: the pointer is blocked,
    // but an open question stays open for `resume`.
    setOpen(_open);
}

void Quiz::resume() {
    Step::resume();
    // After the end the clock stays still, or it could run out and finish the quiz again.
    if (!_over) _timer.start();
    setOpen(_open);
}

void Quiz::open() {
    _hint.setText(_lesson.level().hint ? question().text : "");
    // The answers are laid out before they take the pointer.
    ask(question());
    setOpen(true);
    scheduleUnpaused(BEAT, [this] { _readEngine.emplace(question().voice, _lesson.level().read); });
}

void Quiz::setOpen(bool open) {
    _open = open;
    _answers.mouseEnabled = open && !isSuspended();
}

std::vector<const ContentData*> Quiz::drawDecoys(int count) const {
    std::vector<const ContentData*> others;
    for (const ContentData& data : _lesson.content()) {
        // Compares addresses, so the question is left out by its place in the lesson and not by
        // its text.
        if (&data != &question()) others.push_back(&data);
    }
    random().shuffle(others);
    // `count` must not exceed the number of others, since `resize` would fill the rest with null
    // pointers.
    others.resize(count);
    return others;
}

void Quiz::penalize() {
    _timer.updateTime(DECREASETIME);
}

void Quiz::answer(bool correct) {
    // Closed first, so that a second tap cannot count for the same question.
    setOpen(false);
    _readEngine.reset();
    if (correct) ++_right;
    text("missionTxt1").setText(std::to_string(_right));
    _marks[_position]->gotoAndPlay(resultLabel(correct));
    _verdict.show(correct);
    schedule(VERDICT_TIME, [this] { goOn(); });
}

void Quiz::goOn() {
    if (_position == 0) {
        _verdict.visible = false;
    } else {
        _verdict.slideOut();
    }
    if (_position + 1 == std::ssize(_order)) return finish();
    ++_position;
    schedule(BEAT, [this] { open(); });
}

void Quiz::tick(const TimerMSEC::Time& time) {
    _clock.show(time);
    if (time.isUp()) finish();
}

void Quiz::finish() {
    _over = true;
    _timer.stop();
    setOpen(false);
    // Divides by all the questions drawn, so those not reached count as wrong: 6 right of 10 fail
    // a cutline of 0.7, and 7 pass it.
    const double share = static_cast<double>(_right) / static_cast<double>(_order.size());
    schedule(JUDGE_DELAY, [this, share] { judged.emit(share >= _lesson.level().cutline); });
}

PictureQuiz::PictureQuiz(const Lesson& lesson, const StepHeading& heading)
    : Quiz("lesson/picture_quiz", lesson, heading) {
    for (int side = 0; side < std::ssize(_pictures); ++side) {
        makeButton(*_pictures[side], SILENT, [this, side] { choose(side); });
    }
}

void PictureQuiz::ask(const ContentData& question) {
    _check.visible = false;
    _rightSide = random().below(2);
    _pictures[_rightSide]->show(question.image);
    // With two sides, `1 - _rightSide` is the other one.
    _pictures[1 - _rightSide]->show(drawDecoys(1).front()->image);
}

void PictureQuiz::choose(int side) {
    _check.setPosition(_pictures[side]->position());
    _check.visible = true;
    // A wrong picture costs time and also ends the question.
    if (side != _rightSide) penalize();
    answer(side == _rightSide);
}

CardQuiz::CardQuiz(const Lesson& lesson, const StepHeading& heading)
    : Quiz("lesson/card_quiz", lesson, heading), _kit(addKit(_answers, lesson.kind())) {
    _kit.advanced.connect(*this, [this] { sounds().playFX(FXConstant::LESSON_RIGHT_CARD, *this); });
    // A miss costs time but leaves the question open; it ends when the kit reports that it has
    // finished.
    _kit.missed.connect(*this, [this] {
        penalize();
        if (!isSummary()) sounds().playFX(FXConstant::LESSON_WRONG_CARD, *this);
    });
    _kit.finished.connect(*this, [this](bool correct) { answer(correct); });
}

void CardQuiz::ask(const ContentData& question) {
    _picture.show(question.image);
    _meaning.setText(question.mean);
    for (TextField* words : {&_hint, &_meaning}) fadeIn(*words, WORDS_FADE, Ease::LINEAR);
    if (!isSummary()) return _kit.initialize(question.spell);

    std::vector choices{question.text};
    // The right text stands first in the list, followed by the two wrong ones.
    for (const ContentData* decoy : drawDecoys(WRONG_CHOICES)) choices.push_back(decoy->text);
    _kit.initialize(choices);
}

}  // namespace glimmora::lesson
