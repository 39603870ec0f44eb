/*
 * Draws charm and stamina separately from the ranges of the chosen vacation, then scales both by
 * one fortune factor.
 */
#include "features/day/RestTable.h"

#include "model/TarotTable.h"
#include "util/Numbers.h"

namespace glimmora::day::RestTable {
namespace {

/// `end` itself is never drawn.
struct Range {
    int least;
    int end;
};

// Both tables follow the order of Vacation. Snowboarding draws 200 to 499 charm; a draw of 201
// with a factor of 1.5 gives 301.
constexpr std::array CHARM{Range{200, 500}, Range{20, 150}, Range{5, 50}};
constexpr std::array STAMINA{Range{10, 30}, Range{5, 15}, Range{-5, 7}};

}  // namespace

Gain drawGain(Vacation vacation, int fortune, Random& random) {
    const double factor = TarotTable::getReward(TarotTable::SUNDAY, fortune);
    const auto draw = [&](Range range) {
        return floorToInt((range.least + random.below(range.end - range.least)) * factor);
    };
    return {.charm = draw(CHARM.at(vacation)), .stamina = draw(STAMINA.at(vacation))};
}

}  // namespace glimmora::day::RestTable
