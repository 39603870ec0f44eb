#pragma once

#include <array>

namespace glimmora::battle::BattleConstant {

/// What each stake button multiplies the rival's gold by.
inline constexpr std::array BATTING{1, 3, 5};

/// Draws the factor on the rival's outfit in a round, counted from 0. It grows from round to round.
double getRivalFactor(int round);

}  // namespace glimmora::battle::BattleConstant
