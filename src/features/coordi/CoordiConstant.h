#pragma once

/// The numbers of the price game. `level` is the player's.
namespace glimmora::coordi::CoordiConstant {

/// What a target pays.
enum Mode { ITEM, GOLD, BILL };

/// The hair of an avatar that is shown undressed.
inline constexpr int HAIR_DEFAULT = 208;

/// The range narrows with the level, but no further than this.
inline constexpr double LEAST_FACTOR = 0.01;

/// How far the price range reaches to either side, as a fraction of the target's price.
double getFactor(int level, int fortune);

constexpr int getGold(int level) {
    return level * 55 + 1000;
}

constexpr int getBill(int level) {
    return level / 10 + 1;
}

}  // namespace glimmora::coordi::CoordiConstant
