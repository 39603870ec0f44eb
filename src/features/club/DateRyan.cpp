/*
 * Runs up to seven rounds of finding the ball under the cups. puttingUp() reveals the ball and
 * starts the shuffle, whose finished signal hands its new place to ask(); a click or the end of
 * the countdown then reaches selectCup(). The result clip's "complete" event moves the gauge
 * before endRound() goes on or reports.
 */
#include "features/club/DateRyan.h"

namespace glimmora::club {
namespace {

constexpr int MIDDLE_CUP = 1;
// Equals no cup number, so running out of time is judged as a wrong pick by the same path as a
// click.
constexpr int NO_CUP = -1;

constexpr auto READY_DELAY = 500ms;
constexpr auto SHUFFLE_DELAY = 1000ms;
constexpr auto COUNTDOWN_DELAY = 2000ms;
constexpr auto REVEAL_TIME = 300ms;
constexpr auto RESULT_FADE = 300ms;
constexpr auto GAUGE_TIME = 1000ms;
constexpr auto ROUND_DELAY = 1000ms;

}  // namespace

DateRyan::DateRyan() : AbstractDate(RYAN, {600ms, FXConstant::CLUB_RYAN_UP}, {600ms, FXConstant::CLUB_RYAN_DOWN}) {
    for (int cup = 0; cup < TOTAL_CUP; ++cup) {
        _buttons.child("button" + std::to_string(cup)).onClick([this, cup] { selectCup(cup); });
    }
    _ready.onEvent("finish", [this] {
        putAway(_ready);
        puttingUp();
    });
    _shuffle.finished.connect(*this, [this](int ballID) { ask(ballID); });
    _countdown.onEvent("finish", [this] { selectCup(NO_CUP); });
    _result.onEvent("complete", [this] {
        moveGauge();
        next(GAUGE_TIME, [this] { endRound(); });
    });
    next(READY_DELAY, [this] { run(_ready); });
}

void DateRyan::puttingUp() {
    setMood("wink");
    // Every round starts from the middle cup. The place must be set before putUp(), which lifts
    // whichever cup is recorded as hiding the ball.
    _cups.setBallID(MIDDLE_CUP);
    _cups.putUp();
    _cups.ballStart();
    playFX(FXConstant::RYAN_CUP);
    next(SHUFFLE_DELAY, [this] {
        setMood("shuffle");
        setShuffling(true);
        _shuffle.initialize(_cups.ballID(), loveLevel());
    });
}

// The moving and the resting cups are separate clips, and exactly one of them is shown.
void DateRyan::setShuffling(bool shuffling) {
    _shuffle.visible = shuffling;
    _cups.visible = !shuffling;
}

void DateRyan::ask(int ballID) {
    setMood("think");
    // The resting cups still hold the place from before the shuffle, and selectCup() compares
    // against theirs.
    _cups.setBallID(ballID);
    setShuffling(false);
    run(_prompt);
    _buttons.visible = true;
    next(COUNTDOWN_DELAY, [this] {
        putAway(_prompt);
        run(_countdown);
    });
}

void DateRyan::selectCup(int cup) {
    putAway(_prompt);
    putAway(_countdown);
    _buttons.visible = false;
    // Lifts the cup with the ball, not the one picked, so a wrong guess shows the right answer
    // too.
    _cups.putUp();
    next(REVEAL_TIME, [this, cup] { judge(cup == _cups.ballID(), RESULT_FADE); });
}

void DateRyan::endRound() {
    if (isWon() || ++_round == TOTAL_COUNT) return report();
    next(ROUND_DELAY, [this] { puttingUp(); });
}

}  // namespace glimmora::club
