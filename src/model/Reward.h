#pragma once

namespace glimmora {

/// What an activity gives, or with negative amounts takes.
struct Reward {
    int charm = 0;
    int gold = 0;
    int bill = 0;

    bool operator==(const Reward&) const = default;
};

/// Books all three amounts to the player.
void payReward(const Reward& reward);

}  // namespace glimmora
