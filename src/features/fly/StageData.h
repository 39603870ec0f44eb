#pragma once

/// The numbers of the fly game's stages.
namespace glimmora::fly::StageData {

/// The creatures of the third stage, and the butterflies among them.
inline constexpr int TOTAL_FLY_C = 10;
inline constexpr int TOTAL_BUTTERFLY = 5;

/// The stamina that a game costs. The cleaning game costs the same.
constexpr int getFee(int level) {
    return level / 20 + 2;
}

}  // namespace glimmora::fly::StageData
