#include "features/coordi/CoordiTimer.h"

#include "engine/Random.h"
#include "util/Numbers.h"
#include "util/StringUtil.h"

namespace glimmora::coordi {

CoordiTimer::CoordiTimer(const Art& art) : Clip(art) {
    show(LIMITTIME, 0);
}

void CoordiTimer::start(Action timeUp) {
    _ticker = every(Duration(1s) / LAP, [this, timeUp = std::move(timeUp)] {
        const int earlier = _firings++;
        if (_firings < LIMITTIME * LAP) {
            const int tenths = 10 - ceilToInt(earlier % 10 * 0.5);
            show(LIMITTIME - ceilToInt(1.0 * earlier / LAP), tenths * 10 + Random::getInstance().below(10));
        } else {
            _ticker.cancel();
            show(0, 0);
            timeUp();
        }
    });
}

void CoordiTimer::show(int seconds, int hundredths) {
    const std::string digits = StringUtil::digiting(seconds) + StringUtil::digiting(hundredths);
    for (int place = 0; place < 4; ++place) child("mc" + std::to_string(place)).gotoAndStop(digits[place] - '0' + 1);
}

}  // namespace glimmora::coordi
