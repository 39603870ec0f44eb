/*
 * Animates the parts of the walking round and reports back through signals. The runway rolls on a
 * frame timer, the model follows a mode and a stop request, and the panel emits picks only between
 * open and close.
 */
#include "features/superstar/WalkingParts.h"

#include "util/ArrayUtil.h"

namespace glimmora::superstar {
namespace {

constexpr double RUNWAY_STEP = 10;
constexpr double RUNWAY_PERIOD = 960;

constexpr double PANEL_SHOWN_Y = 490;
constexpr double PANEL_HIDDEN_Y = 660;
constexpr double BAR_END_X = 658;

}  // namespace

void Runway::walking() {
    // A second loop on top of the first would double the speed.
    if (_rolling.pending()) return;
    _rolling = eachFrame([this] {
        x -= RUNWAY_STEP;
        // Adding the period keeps any remainder: -965 would become -5, not 0.
        if (x <= -RUNWAY_PERIOD) x += RUNWAY_PERIOD;
    });
}

AvatarWalking::AvatarWalking(const Art& art) : Clip(art) {
    onFrame("halt", [this] {
        // Without a request she loops back into her walk here; with one the clip plays on to its
        // stop event.
        if (!_stopRequested) gotoAndPlay("walking");
    });
    onEvent("stop", [this] { stopped.emit(); });
}

void AvatarWalking::ready() {
    enter(Mode::STANDING, "ready");
}

void AvatarWalking::walking() {
    if (_mode == Mode::WALKING) return;
    // A request left from the last round would halt her at the first step.
    _stopRequested = false;
    // The old mode picks the frame before enter overwrites it.
    enter(Mode::WALKING, _mode == Mode::FALLEN ? "standup" : "walking");
}

void AvatarWalking::pose(int id) {
    enter(Mode::STANDING, "pose" + std::to_string(id + 1));
}

void AvatarWalking::enter(Mode mode, const Frame& frame) {
    _mode = mode;
    gotoAndPlay(frame);
}

void Referee::judge(const Scores& scores, bool pleased) {
    for (int index = 0; index < std::ssize(scores); ++index) {
        Clip& judge = child("m" + std::to_string(index + 1));
        judge.text("scoreField").setText(std::to_string(scores[index]));
        judge.child("mood").gotoAndStop(pleased ? "pleased" : "sorry");
    }
    gotoAndPlay("judge");
}

InputPanel::InputPanel(const Art& art) : View(art) {
    // Speed is scored, so a symbol counts as the finger comes down, and the click does nothing.
    const auto ignore = [] {};
    for (int symbol = 0; symbol < Sign::TOTAL; ++symbol) {
        Clip& key = makeButton(symbolButton(symbol), SILENT, ignore);
        // The places are kept from the artwork, so that each shuffle deals out the same four
        // positions.
        _places[symbol] = key.x;
        key.onPress([this, symbol] {
            if (_live) selected.emit(symbol);
        });
    }
}

void InputPanel::open(Duration limit) {
    _live = true;
    const auto order = ArrayUtil::getRandomIndex(Sign::TOTAL);
    // An order of 2, 0, 3, 1 puts symbol 0 in the third place.
    for (int symbol = 0; symbol < Sign::TOTAL; ++symbol) symbolButton(symbol).x = _places[order[symbol]];

    _bar.x = 0;
    // The delay comes on top of the limit, so 5 s run out 5.3 s after opening.
    _bar.tween(limit, Ease::LINEAR).x(BAR_END_X).delay(MOVE_TIME).then([this] { timeOver.emit(); });
    tween(MOVE_TIME, Ease::BACK_OUT).y(PANEL_SHOWN_Y);
}

void InputPanel::close() {
    _live = false;
    _bar.stopTweens();
    tween(MOVE_TIME, Ease::SINE_OUT).y(PANEL_HIDDEN_Y);
}

}  // namespace glimmora::superstar
