#pragma once

#include "model/AvatarManager.h"

namespace glimmora::makeup {

namespace MakeupConstant {

/// The chance that the makeup turns out well.
inline constexpr double FACTOR = 0.2;
inline constexpr int CHARM_LARGE = 500;
inline constexpr int GOLD_LARGE = 3000;
inline constexpr int CHARM_SMALL = 0;
inline constexpr int GOLD_SMALL = 50;
/// Looks offered each morning.
inline constexpr int UNIT = 5;

}  // namespace MakeupConstant

/// How the day's makeup turned out, and what that pays.
struct MorningBonus {
    bool good;
    int charm;
    int gold;

    bool operator==(const MorningBonus&) const = default;
};

/// The bonus for a roll in [0, 1) under the week's fortune.
MorningBonus morningBonus(double roll, int fortune);

/// Up to five different looks of the makeup list, in random order. No day passes without the makeup, so
/// with no list it offers the worn face, or else the default one.
ItemArray drawLooks(const AvatarManager& avatar);

}  // namespace glimmora::makeup
