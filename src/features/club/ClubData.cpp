/*
 * Works out what a date costs, what it pays and when it is won. Most figures come from a table
 * with a row for each man and a column for each love level. The tarot scales the rewards and the
 * points for a right answer, but not the loss for a wrong one or the cut-line.
 */
#include "features/club/ClubData.h"

#include <algorithm>
#include <array>

#include "model/TarotTable.h"
#include "model/UserInfoManager.h"
#include "util/Numbers.h"

namespace glimmora::club::ClubData {
namespace {

using ByLevel = std::array<int, TOTAL_MARK>;

struct Rules {
    int correctScore;
    int incorrectScore;
    ByLevel heartMax;
    ByLevel gold;
    ByLevel charm;
};

// Indexed by Man, so the rows must keep the enum's order.
constexpr std::array<Rules, 3> RULES{{
    // Chris
    {.correctScore = 20,
     .incorrectScore = -2,
     .heartMax = {20, 23, 26, 30, 35, 40, 45, 55, 70, 90},
     .gold = {500, 1000, 1500, 2000, 3000, 4000, 5000, 7000, 10000, 20000},
     .charm = {100, 300, 500, 700, 1000, 1200, 1500, 2000, 3000, 4000}},
    // Ryan
    {.correctScore = 25,
     .incorrectScore = -4,
     .heartMax = {40, 45, 50, 55, 60, 65, 70, 80, 100, 120},
     .gold = {300, 600, 900, 1200, 1500, 2000, 3000, 5000, 7000, 10000},
     .charm = {100, 200, 400, 600, 800, 1000, 1500, 2000, 2500, 3000}},
    // Josh
    {.correctScore = 30,
     .incorrectScore = -2,
     .heartMax = {30, 35, 40, 50, 60, 70, 80, 90, 110, 130},
     .gold = {600, 1000, 2000, 3000, 4000, 5000, 7000, 10000, 20000, 30000},
     .charm = {150, 400, 700, 1000, 1200, 1500, 2000, 3000, 4000, 5000}},
}};

// Indexed by the number of endings. From the tenth ending on, it stays with the last entry, CHRIS.
constexpr std::array PRINCE_INFO{JOSH, CHRIS, RYAN, CHRIS, CHRIS, JOSH, RYAN, RYAN, JOSH, JOSH, CHRIS};

/// The last entry also serves every later index.
template <class Row>
auto entry(const Row& row, int index) {
    return row[std::clamp(index, 0, static_cast<int>(row.size()) - 1)];
}

}  // namespace

int getFee(int playerLevel) {
    // The division drops the remainder: levels 3 to 5 cost 3, and level 6 costs 4.
    return playerLevel / 3 + 2;
}

Reward getReward(Man man, int loveLevel, int fortune) {
    const double factor = TarotTable::getReward(TarotTable::CLUB, fortune);
    // With Chris at love level 2, a factor of 1.5 would turn 500 charm and 1500 gold into 750 and
    // 2250.
    return {.charm = floorToInt(entry(RULES[man].charm, loveLevel) * factor),
            .gold = floorToInt(entry(RULES[man].gold, loveLevel) * factor)};
}

Man getPrince(int endingCount) {
    return entry(PRINCE_INFO, endingCount);
}

bool isOver(const UserInfoManager& player) {
    return std::ranges::any_of(std::array{CHRIS, RYAN, JOSH},
                               [&](Man man) { return player.getClubLevel(man) >= TOTAL_MARK; });
}

Hearts::Hearts(Man man, int loveLevel, int fortune)
    : _correctScore(floorToInt(RULES[man].correctScore * TarotTable::getClubFactor(TarotTable::CLUB, fortune))),
      _incorrectScore(RULES[man].incorrectScore),
      _cutline(entry(RULES[man].heartMax, loveLevel)) {}

int Hearts::answer(bool right) {
    const int points = right ? _correctScore : _incorrectScore;
    // The floor affects the score alone: at 1 point, a loss of 2 leaves 0 but still returns -2.
    _score = std::max(0, _score + points);
    return points;
}

double Hearts::ratio() const {
    // Points beyond the cut-line do not count, so 50 of 45 gives 1. The table has no cut-line of 0
    // to divide by.
    return static_cast<double>(std::min(_score, _cutline)) / _cutline;
}

}  // namespace glimmora::club::ClubData
