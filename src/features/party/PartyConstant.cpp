/*
 * Works out what a chat costs and pays from the city's weight and the party's place in the city,
 * and draws the chance of winning it. The three getters share one calculation, so fee and rewards
 * cannot drift apart.
 */
#include "features/party/PartyConstant.h"

#include <array>

#include "engine/Random.h"
#include "model/Cities.h"
#include "model/ConfigConstant.h"

namespace glimmora::party::PartyConstant {
namespace {

struct Terms {
    int fee = 0;
    int charm = 0;
    int gold = 0;
};

constexpr std::array CITY_WEIGHT{1, 3, 5, 7, 10};
/// The last party of the game is dearer and richer than its place would make it.
constexpr Terms FINALE{10, 170, 400};

Terms termsOf(int city, int party) {
    if (!isCity(city) || party < 0 || party >= PARTIES_PER_CITY) return {};
    // Must come before the formula, which would give this party a fee of only (10 + 5) / 2 = 7.
    if (city == ConfigConstant::NEWYORK && party == PARTIES_PER_CITY - 1) return FINALE;

    const int weight = CITY_WEIGHT[city];
    const int rank = party + 1;
    // The fee is rounded down. Weight 1 and rank 1 give 1, 62 and 175; weight 10 and rank 4 give
    // 7, 158 and 370.
    return {(weight + rank) / 2, weight * 10 + rank * 2 + 50, weight * 20 + rank * 5 + 150};
}

}  // namespace

int getFee(int city, int party) {
    return termsOf(city, party).fee;
}

int getRewardCharm(int city, int party) {
    return termsOf(city, party).charm;
}

int getRewardGold(int city, int party) {
    return termsOf(city, party).gold;
}

double getGemFactor(int grade) {
    constexpr std::array LOW{0.2, 0.3, 0.3, 0.4, 0.4, 0.4, 0.5, 0.5, 0.5, 0.6, 0.7};
    constexpr std::array HIGH{0.4, 0.4, 0.5, 0.5, 0.6, 0.6, 0.6, 0.6, 0.7, 0.7, 0.8};
    if (grade < 1 || grade > std::ssize(LOW)) return 0;
    return Random::getInstance().between(LOW[grade - 1], HIGH[grade - 1]);
}

}  // namespace glimmora::party::PartyConstant
