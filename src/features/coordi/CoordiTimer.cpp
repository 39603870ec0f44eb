/*
 * Counts down thirty seconds on a clock face, redrawing it twenty times a second.
 */
#include "features/coordi/CoordiTimer.h"

#include "engine/Random.h"
#include "ui/ClockFace.h"
#include "util/Numbers.h"

namespace glimmora::coordi {

CoordiTimer::CoordiTimer(const Art& art) : Clip(art) {
    showClockFace(*this, LIMITTIME, 0);
}

void CoordiTimer::start(Action timeUp) {
    _ticker = every(Duration(1s) / LAP, [this, timeUp = std::move(timeUp)] {
        const int earlier = _firings++;
        // The limit is 30 * 20 = 600 firings: 599 redraw the clock, and the last sets it to zero
        // and calls timeUp.
        if (_firings < LIMITTIME * LAP) {
            const int tenths = 10 - ceilToInt(earlier % 10 * 0.5);
            // With earlier at 25 the seconds are 30 - ceil(1.25) = 28.
            showClockFace(*this, LIMITTIME - ceilToInt(1.0 * earlier / LAP),
                          tenths * 10 + Random::getInstance().below(10));
        } else {
            _ticker.cancel();
            showClockFace(*this, 0, 0);
            timeUp();
        }
    });
}

}  // namespace glimmora::coordi
