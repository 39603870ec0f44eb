#pragma once

/// What the seek game costs and pays, by the player's level and the whole seconds she has left.
namespace glimmora::seek::SeekConstant {

/// The seconds that a wrong pick costs.
inline constexpr int PANELTY = 5;

constexpr int getFee(int level) {
    return level / 4 + 3;
}
constexpr int rewardCharm(int seconds, int level) {
    return seconds * 3 * level;
}
constexpr int rewardGold(int seconds, int level) {
    return seconds * 3 * (level + 20);
}

}  // namespace glimmora::seek::SeekConstant
