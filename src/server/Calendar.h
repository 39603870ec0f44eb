#pragma once

#include <chrono>
#include <functional>

namespace glimmora::server {

/// Tells the real date and time. Tests put their own in its place.
using WallClock = std::function<std::chrono::sys_seconds()>;

std::chrono::sys_seconds systemTime();

/// One of the weeks that contests run in, from Monday 00:00 UTC.
struct Week {
    int number = 1;
    int secondsLeft = 0;
};

/// The week that holds `now`; week 1 is the one that holds `founded`.
Week weekAt(std::chrono::sys_seconds now, std::chrono::sys_seconds founded);

}  // namespace glimmora::server
