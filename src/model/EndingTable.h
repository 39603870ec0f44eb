#pragma once

#include <vector>

#include "model/Records.h"

/// Picks the ending of a run.
namespace glimmora::EndingTable {

/// From the humblest to the grandest.
enum Ending {
    BUM,
    HOUSEWIFE,
    TEACHER,
    ESHOP,
    PARTY,
    WEDDING,
    DIPLOMA,
    DESIGNER,
    CEO,
    ACTRESS,
    PRINCESS,
    PRESIDENT,
};
inline constexpr int TOTAL = 12;

/// The grandest ending earned that was never reached before; failing that, the grandest earned.
Ending getID(const QuestRecord& quests, const std::vector<int>& endingsReached, int followers);

}  // namespace glimmora::EndingTable
