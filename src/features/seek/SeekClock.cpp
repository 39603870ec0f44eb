/*
 * Turns ticks and wrong picks into the seconds left, the flickering digits and the share of time
 * spent.
 */
#include "features/seek/SeekClock.h"

#include <algorithm>

#include "engine/Random.h"
#include "features/seek/SeekConstant.h"

namespace glimmora::seek {

void SeekClock::tick() {
    // The first tick leaves 0 elapsed; each miss adds 5 * 20 = 100.
    _elapsed = _ticks++ + _misses * SeekConstant::PANELTY * LAP;
}

int SeekClock::remaining() const {
    // Rounds spent seconds up: 581 elapsed gives 600 / 20 = 30, leaving 0.
    return std::max(0, LIMITTIME - (_elapsed + LAP - 1) / LAP);
}

int SeekClock::drawFraction() const {
    if (remaining() == 0) return 0;
    const int tens = std::min(9, 10 - (_elapsed % 10 * 10 + LAP - 1) / LAP);
    return tens * 10 + Random::getInstance().below(10);
}

double SeekClock::factor() const {
    return remaining() == 0 ? 1 : static_cast<double>(_elapsed) / LAP / LIMITTIME;
}

}  // namespace glimmora::seek
