#pragma once

#include "model/ConfigConstant.h"

namespace glimmora::shop::ShopConstant {

/// Shops per city.
inline constexpr int UNIT = 3;

/// The highest city whose first shop is open at this level.
constexpr ConfigConstant::City getGivenShop(int level) {
    if (level >= 70) return ConfigConstant::NEWYORK;
    if (level >= 55) return ConfigConstant::MILANO;
    if (level >= 40) return ConfigConstant::SEOUL;
    if (level >= 18) return ConfigConstant::PARIS;
    return ConfigConstant::TOKYO;
}

}  // namespace glimmora::shop::ShopConstant
