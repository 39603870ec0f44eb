#include "model/TarotTable.h"

#include <algorithm>
#include <array>

namespace glimmora::TarotTable {

namespace {

/// One row an activity, from the worst fortune to the best.
constexpr std::array<std::array<int, BEST + 1>, TOTAL> TABLE{{
    {0, 1, 1, 2, 2},  // SHOP
    {0, 0, 0, 1, 2},  // MAKEUP
    {0, 2, 2, 2, 2},  // STUDY
    {0, 0, 0, 1, 2},  // GAME
    {0, 0, 1, 1, 2},  // COORDI
    {0, 0, 1, 1, 2},  // CLUB
    {0, 0, 1, 2, 2},  // PARTY
    {0, 1, 1, 2, 2},  // SUNDAY
    {0, 0, 1, 2, 2},  // SUPER
}};

double factor(Activity activity, int fortune, const std::array<double, 3>& byValue) {
    return byValue[static_cast<std::size_t>(getValue(activity, fortune))];
}

}  // namespace

int getValue(Activity activity, int fortune) {
    return TABLE[std::min(activity, SUPER)][std::min<std::size_t>(static_cast<unsigned>(fortune), BEST)];
}

double getReward(Activity activity, int fortune) {
    return factor(activity, fortune, {0.8, 1, 1.3});
}

double getSale(Activity activity, int fortune) {
    return factor(activity, fortune, {1, 0.9, 0.7});
}

double getClubFactor(Activity activity, int fortune) {
    return factor(activity, fortune, {0.9, 1, 1.2});
}

}  // namespace glimmora::TarotTable
