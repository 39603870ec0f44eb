#pragma once

#include <string>

#include "model/UserInfoManager.h"

namespace glimmora {

/// Knows the order of a day: the weekday's events, the missions, the battle, then sleep.
class DayScheduler {
public:
    /// Until a day is begun, no weekday's events are due.
    void beginDay(const UserInfoManager& player) { _weekday = player.weekday(); }

    /// The page for whatever the player has not done yet today.
    std::string checkEvent(const UserInfoManager& player) const;

private:
    int _weekday = -1;
};

}  // namespace glimmora
