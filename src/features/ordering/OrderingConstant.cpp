/*
 * Holds the table of tile rules and deals kinds from it. A dealer counts tiles upwards, tries for
 * a special one first, then a jewel, and otherwise gives the default. Fortune sets how often these
 * come, while a separate random draw picks which one.
 */
#include "features/ordering/OrderingConstant.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "engine/Random.h"

namespace glimmora::ordering::OrderingConstant {
namespace {

constexpr std::array RULES{
    Rule{.kind = ID_DEFAULT, .art = "coin"},
    Rule{.kind = ID_SCORE_3, .art = "jewel1", .points = SCORE_3},
    Rule{.kind = ID_SCORE_5, .art = "jewel2", .points = SCORE_5},
    Rule{.kind = ID_SCORE_10, .art = "jewel3", .points = SCORE_10},
    Rule{.kind = ID_SCORE_20, .art = "jewel4", .points = SCORE_20},
    Rule{.kind = ID_BOMB_20, .art = "bomb1", .run = BOMB_20, .steps = 15},
    Rule{.kind = ID_BOMB_50, .art = "bomb2", .run = BOMB_50, .steps = 20},
    Rule{.kind = ID_BOMB_100, .art = "bomb3", .run = BOMB_100, .steps = 30},
    Rule{.kind = ID_TIME_7, .art = "time", .seconds = TIME_7},
    Rule{.kind = ID_X_2, .art = "fever1", .factor = X_2},
    Rule{.kind = ID_X_3, .art = "fever2", .factor = X_3},
};

/// From the worst fortune to the best.
using Steps = std::array<int, 5>;
constexpr Steps SCORE_STEPS{6, 5, 4, 3, 3};
constexpr Steps BONUS_STEPS{9, 7, 6, 5, 4};

// A fortune outside 0 to 4 counts as the worst.
int stepAt(const Steps& steps, int fortune) {
    return fortune >= 0 && fortune < std::ssize(steps) ? steps.at(fortune) : steps.front();
}

struct Chance {
    double below;
    Kind kind;
};

Kind draw(std::initializer_list<Chance> chances) {
    const double drawn = Random::getInstance().next();
    // Takes the first bound above the roll, so the bounds must rise and end at 1, or a high roll
    // would find no entry to read.
    return std::ranges::find_if(chances, [drawn](const Chance& chance) { return drawn < chance.below; })->kind;
}

}  // namespace

const Rule& ruleOf(Kind kind) {
    // Each kind needs a row in RULES, as a missing one is not caught here. The reference points
    // into the static table, so tiles can keep it.
    return *std::ranges::find(RULES, kind, &Rule::kind);
}

int getScoreStep(int fortune) {
    return stepAt(SCORE_STEPS, fortune);
}

int getBonusStep(int fortune) {
    return stepAt(BONUS_STEPS, fortune);
}

Kind getScoreID() {
    // The bounds are cumulative: 35, 25, 20 and 20 percent.
    return draw({{0.35, ID_SCORE_3}, {0.6, ID_SCORE_5}, {0.8, ID_SCORE_10}, {1, ID_SCORE_20}});
}

Kind getBonusID() {
    return draw(
        {{0.25, ID_BOMB_20}, {0.4, ID_BOMB_50}, {0.5, ID_BOMB_100}, {0.8, ID_TIME_7}, {0.9, ID_X_2}, {1, ID_X_3}});
}

const Rule& Dealer::next() {
    ++_number;
    // At the worst fortune, a bomb of run 20 on tile 9 sets the shadow to 29. Tiles 18 and 27 are
    // passed over, and 36 is the next special. Jewels still come inside the shadow, so 18 is one,
    // being a multiple of 6. A special without a run adds no shadow.
    if (_number > _shadowEnd && _number % _bonusStep == 0) {
        const Rule& special = ruleOf(getBonusID());
        _shadowEnd = _number + special.run;
        return special;
    }
    return ruleOf(_number % _scoreStep == 0 ? getScoreID() : ID_DEFAULT);
}

}  // namespace glimmora::ordering::OrderingConstant
