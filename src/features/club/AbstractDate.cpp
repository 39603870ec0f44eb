/*
 * Takes a date game from one answer to the next. judge books the answer in _hearts and shows the
 * result clip and the man's mood, moveGauge then lets the gauge catch up, and report picks the
 * closing screen from the same hearts. A game has to call judge before moveGauge, or the gauge
 * finds nothing to do.
 */
#include "features/club/AbstractDate.h"

#include <cmath>

#include "features/club/Outcomes.h"
#include "ui/Entrances.h"

namespace glimmora::club {
namespace {

/// A tween may end a rounding error away from its goal.
constexpr double SAME_LEVEL = 1e-9;

}  // namespace

AbstractDate::AbstractDate(Man man, Swing rise, Swing fall)
    : AbstractClub(artOf(man)), _man(man), _rise(rise), _fall(fall), _hearts(man, loveLevel(), player().tarot()) {
    _result.onEvent("complete", [this] { _result.visible = false; });
}

Art AbstractDate::artOf(Man man) {
    return "club/" + nameOf(man) + "/date";
}

void AbstractDate::next(Duration delay, Action step) {
    _step.cancel();
    _step = after(delay, std::move(step));
}

void AbstractDate::judge(bool right, Duration fadeTime) {
    // Booked first, because isWon below must see the new score.
    const std::string points = std::to_string(_hearts.answer(right));
    if (isWon() || isLastRound()) {
        _foresight.add([man = _man, won = isWon()] { return AbstractOutcome::sketch(man, won); },
                       AbstractOutcome::SETTLED);
    }
    // A loss brings its own minus sign, as in "-2", so only a gain gets one added.
    _result.text(right ? "scoreMC.textField" : "lossMC.textField").setText(right ? "+" + points : points);
    setMood(right ? "cheer" : "shrug");
    _result.visible = true;
    _result.gotoAndStop(right ? "up" : "down");
    if (fadeTime == Duration::zero()) return _result.play();
    fadeIn(_result, fadeTime, Ease::LINEAR).then([this] { _result.play(); });
}

void AbstractDate::moveGauge() {
    const double target = _hearts.ratio();
    // A wrong answer at a score of 0 leaves the ratio at 0, so the gauge neither moves nor sounds.
    if (std::abs(target - _gauge.factor()) < SAME_LEVEL) return;
    const Swing& swing = target > _gauge.factor() ? _rise : _fall;
    _gauge.tweenTo(target, swing.time);
    playFX(swing.sound);
}

void AbstractDate::report() {
    change(isWon() ? ConstantClub::SUCCESS_LOVE : ConstantClub::FAILED_LOVE, _man);
}

void AbstractDate::run(Clip& cue) {
    cue.visible = true;
    cue.gotoAndPlay(2);
}

void AbstractDate::putAway(Clip& cue) {
    cue.visible = false;
    cue.gotoAndStop(1);
}

}  // namespace glimmora::club
