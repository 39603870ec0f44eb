/*
 * Lowers the hundredths by 4 on each frame tick, and every FRAME_RATE ticks takes a second off and
 * refills them.
 */
#include "ui/TimerMSEC.h"

#include <algorithm>

#include "util/StringUtil.h"

namespace glimmora {
namespace {

constexpr int WHOLE_SECOND = 100;
constexpr int HUNDREDTHS_PER_TICK = 4;

}  // namespace

std::string TimerMSEC::Time::totalSecond() const {
    return StringUtil::digiting(seconds);
}

std::string TimerMSEC::Time::milliseconds() const {
    return StringUtil::digiting(hundredths);
}

void TimerMSEC::initialize(int seconds) {
    _seconds = seconds;
    // The first tick then takes a second off at once, so a start from 1 ends on that tick.
    _ticks = 0;
    start();
}

void TimerMSEC::start() {
    if (!_ticker.pending()) _ticker = eachFrame([this] { tick(); });
}

void TimerMSEC::updateTime(int seconds) {
    _seconds += seconds;
    _hundredths = WHOLE_SECOND;
}

void TimerMSEC::tick() {
    if (_ticks++ % FRAME_RATE == 0 && _seconds > 0) updateTime(-1);
    _hundredths -= HUNDREDTHS_PER_TICK;
    if (_seconds <= 0) {
        // Stopped before `updated` goes out, so a listener may call `initialize` again.
        stop();
        _ticks = 0;
        _hundredths = 0;
    }
    updated.emit({std::max(_seconds, 0), _hundredths});
}

}  // namespace glimmora
