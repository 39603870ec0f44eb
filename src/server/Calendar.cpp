#include "server/Calendar.h"

#include <algorithm>

namespace glimmora::server {

using namespace std::chrono;

namespace {

sys_days mondayOf(sys_seconds time) {
    const sys_days day = floor<days>(time);
    return day - (weekday(day) - Monday);
}

}  // namespace

sys_seconds systemTime() {
    return floor<seconds>(system_clock::now());
}

Week weekAt(sys_seconds now, sys_seconds founded) {
    const sys_days monday = mondayOf(now);
    // A clock set back before the founding must not give week 0, which clients read as "no week".
    const auto passed = std::max(floor<weeks>(monday - mondayOf(founded)), weeks(0));
    return {static_cast<int>(passed.count()) + 1, static_cast<int>((monday + weeks(1) - now).count())};
}

}  // namespace glimmora::server
