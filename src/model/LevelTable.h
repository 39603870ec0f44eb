#pragma once

/// The player's level, from the total charm: what was earned plus the value of the worn outfit.
namespace glimmora::LevelTable {

inline constexpr int MAX_LEVEL = 199;

/// 1 to 199; 0 for a negative charm.
int getLevel(int charm);

/// The share of the current level already covered, from 0 to just below 1; 1 at the last level.
double getGaugeFactor(int charm);

}  // namespace glimmora::LevelTable
