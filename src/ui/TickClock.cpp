/*
 * Counts ticks up towards a fixed total; stopping leaves the count, so `start` resumes it.
 */
#include "ui/TickClock.h"

#include <algorithm>

#include "util/StringUtil.h"

namespace glimmora {

void TickClock::start() {
    stop();
    _ticker = every(Duration(1s) / TICKS_PER_SECOND, [this] { tick(); });
}

void TickClock::giveBack(int seconds) {
    _ticks = std::max(0, _ticks - seconds * TICKS_PER_SECOND);
}

std::string TickClock::reading() const {
    // 149 ticks left give 1490 hundredths, read as "14:90".
    const int hundredths = ticksLeft() * 100 / TICKS_PER_SECOND;
    return std::to_string(hundredths / 100) + ":" + StringUtil::digiting(hundredths % 100);
}

void TickClock::tick() {
    ++_ticks;
    ticked.emit();
    // Checked after `ticked`, so a listener that gives time back there can still prevent the end.
    if (ticksLeft() > 0) return;
    stop();
    expired.emit();
}

}  // namespace glimmora
