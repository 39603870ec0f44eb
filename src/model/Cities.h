#pragma once

#include <array>

#include "model/ConfigConstant.h"

namespace glimmora {

constexpr bool isCity(int city) {
    return city >= 0 && city < ConfigConstant::TOTAL_CITY;
}

/// "" for a number that is no city's.
constexpr const char* getCityName(int city) {
    constexpr std::array NAMES{"Tokyo", "Paris", "Seoul", "Milano", "New York"};
    return isCity(city) ? NAMES[city] : "";
}

}  // namespace glimmora
