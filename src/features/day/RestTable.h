#pragma once

#include <array>

#include "engine/Random.h"

/// What Sunday's vacations cost and give.
namespace glimmora::day::RestTable {

enum Vacation { SNOWBOARD, SWIM, DANCE };

/// In gold.
inline constexpr std::array FEE{2000, 1000, 0};

/// What one vacation gave.
struct Gain {
    int charm = 0;
    /// A night of dancing may cost some.
    int stamina = 0;
};

/// Draws a vacation's rewards and scales them by the week's fortune, rounding down.
Gain drawGain(Vacation vacation, int fortune, Random& random);

}  // namespace glimmora::day::RestTable
