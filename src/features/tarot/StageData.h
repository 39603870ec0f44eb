#pragma once

#include <array>

/// The rules of a reading.
namespace glimmora::tarot::StageData {

inline constexpr int TOTAL_CARD = 4;
/// Cumulative chances, from the best fortune to the worst.
inline constexpr std::array PROBABILLITY{0.1, 0.35, 0.6, 0.8, 1.0};

/// The fortune, which is the number of good cards, for a roll in [0, 1).
constexpr int fortuneFor(double roll) {
    int fortune = TOTAL_CARD;
    for (const double bound : PROBABILLITY) {
        if (roll < bound) return fortune;
        --fortune;
    }
    return 0;
}

}  // namespace glimmora::tarot::StageData
