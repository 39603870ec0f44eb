#pragma once

/// The numbers of the ordering game.
namespace glimmora::ordering::GameConstant {

/// The length of one game, in seconds.
inline constexpr int GAMETIME = 30;

// The cash prizes of last week's first three.
inline constexpr int REWARD1 = 300;
inline constexpr int REWARD2 = 200;
inline constexpr int REWARD3 = 100;

/// 0 for a rank that wins nothing.
constexpr int getReward(int rank) {
    switch (rank) {
        case 1: return REWARD1;
        case 2: return REWARD2;
        case 3: return REWARD3;
        default: return 0;
    }
}

}  // namespace glimmora::ordering::GameConstant
