/*
 * Raises a score bar in two steps, first to the round's smaller value, then to its own. The values
 * must be set before either step, as heights are shares of the larger one. Up is negative.
 */
#include "features/battle/BattleGauge.h"

#include "ui/Celebration.h"
#include "util/Numbers.h"

namespace glimmora::battle {

void BattleGauge::initialize(int value, int smaller, int larger) {
    _value = value;
    _smaller = smaller;
    _larger = larger;
}

void BattleGauge::reset() {
    _effects.removeChildren();
    // A tween left running would move the bar off the foot again.
    _fill.stopTweens();
    _fill.y = 0;
}

void BattleGauge::charge1() {
    _fill.tween(0.5s, Ease::BACK_OUT).y(levelOf(_smaller));
}

void BattleGauge::charge2() {
    if (_value <= _smaller) return;
    burstAt(_fill.y);
    // Halfway between the bar's top and the star line: from -200 it is -105 - 200 = -305.
    burstAt(roundToInt((STAR_Y0 - _fill.y) / 2) + _fill.y);
    _fill.tween(0.8s, Ease::SINE_IN).y(levelOf(_value)).then([this] { burstAt(STAR_Y0); });
}

int BattleGauge::levelOf(int value) const {
    // 60 out of 100 gives -249. Without a larger value above 0 the bar stays at the foot, which
    // also avoids dividing by zero.
    return _larger > 0 ? -roundToInt(static_cast<double>(H0) * value / _larger) : 0;
}

void BattleGauge::burstAt(double y) {
    _effects.add<StarBlast>().start(1).y = y;
}

}  // namespace glimmora::battle
