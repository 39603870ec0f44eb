#pragma once

#include <array>
#include <optional>

#include "engine/Language.h"
#include "model/Reward.h"

namespace glimmora::guide {

/// For all six missions of a day.
inline constexpr Reward DAY_BONUS{.charm = 200, .gold = 1000, .bill = 1};

/// For winning the fly game or the cleaning game.
Reward winReward(int level, int fortune);

/// For declining the night's battle.
Reward giveupPenalty(int level);

/// The stamina that the price game costs.
int coordiFee(int level);

/// The flies that got away in the last stage. Nothing when none was caught there; a `total` of 0 means the usual one.
std::optional<int> missedFlies(int caught, int total);

/// The two languages that a player can study, in the order of the picker's buttons.
std::array<Language, 2> lessonLanguages(Language spoken);

}  // namespace glimmora::guide
