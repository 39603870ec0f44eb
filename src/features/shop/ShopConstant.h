#pragma once

#include <array>

#include "model/ConfigConstant.h"

namespace glimmora::shop::ShopConstant {

/// Shops per city.
inline constexpr int UNIT = 3;

constexpr bool isCity(int city) {
    return city >= 0 && city < ConfigConstant::TOTAL_CITY;
}

/// "" for a number that is no city's.
constexpr const char* getCityName(int city) {
    constexpr std::array NAMES{"Tokyo", "Paris", "Seoul", "Milano", "New York"};
    return isCity(city) ? NAMES[city] : "";
}

/// The highest city whose first shop is open at this level.
constexpr ConfigConstant::City getGivenShop(int level) {
    if (level >= 70) return ConfigConstant::NEWYORK;
    if (level >= 55) return ConfigConstant::MILANO;
    if (level >= 40) return ConfigConstant::SEOUL;
    if (level >= 18) return ConfigConstant::PARIS;
    return ConfigConstant::TOKYO;
}

}  // namespace glimmora::shop::ShopConstant
