#pragma once

#include <array>

/// The numbers of the fly game's stages.
namespace glimmora::fly::StageData {

// The seconds and the creatures of the three stages. The third one's include its butterflies.
inline constexpr int LIMIT_TIME_A = 15;
inline constexpr int TOTAL_FLY_A = 5;
inline constexpr int LIMIT_TIME_B = 15;
inline constexpr int TOTAL_FLY_B = 25;
inline constexpr int LIMIT_TIME_C = 30;
inline constexpr int TOTAL_FLY_C = 10;
inline constexpr int TOTAL_BUTTERFLY = 5;

// The share of the remaining way that a creature covers in one frame.
inline constexpr double FLY_SPEED = 0.25;
inline constexpr double WALK_SPEED = 0.15;
inline constexpr double SEARCHING_SPEED = 0.15;

/// The next move: a draw below the first of these searches, below the second walks, and otherwise flies.
inline constexpr std::array PROBABILITY{0.2, 0.35, 1.0};

/// One of the three stages.
struct Plan {
    /// From 1.
    int id;
    int limit;
    /// All of them must be caught.
    int flies;
    int butterflies = 0;
    /// How much faster the flies are once one, two, three... of them have come out.
    std::array<double, 5> haste{};
};

inline constexpr std::array PLANS{
    Plan{1, LIMIT_TIME_A, TOTAL_FLY_A, 0, {0, 0.05, 0.1, 0.1, 0.1}},
    Plan{2, LIMIT_TIME_B, TOTAL_FLY_B},
    Plan{3, LIMIT_TIME_C, TOTAL_FLY_C - TOTAL_BUTTERFLY, TOTAL_BUTTERFLY, {0, 0.05, 0.1, 0.17, 0.2}},
};

/// The stamina that a game costs. The cleaning game costs the same.
constexpr int getFee(int level) {
    return level / 20 + 2;
}

}  // namespace glimmora::fly::StageData
