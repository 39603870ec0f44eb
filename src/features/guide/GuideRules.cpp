/*
 * Works out rewards, penalties, a stamina fee, missed flies and study languages from plain
 * arguments, and changes no player itself.
 */
#include "features/guide/GuideRules.h"

#include "features/fly/StageData.h"
#include "model/TarotTable.h"
#include "util/Numbers.h"

namespace glimmora::guide {
namespace {

constexpr Reward WIN_PER_LEVEL{.charm = 30, .gold = 50};
constexpr Reward GIVEUP_PER_LEVEL{.charm = -100, .gold = -50};

}  // namespace

Reward winReward(int level, int fortune) {
    const double factor = TarotTable::getReward(TarotTable::GAME, fortune) * level;
    // Charm and gold are rounded down separately, after the multiplication: a factor of 0.25 gives
    // 7 charm and 12 gold.
    return {.charm = floorToInt(WIN_PER_LEVEL.charm * factor), .gold = floorToInt(WIN_PER_LEVEL.gold * factor)};
}

Reward giveupPenalty(int level) {
    return {.charm = GIVEUP_PER_LEVEL.charm * level, .gold = GIVEUP_PER_LEVEL.gold * level};
}

int coordiFee(int level) {
    // Integer division raises the fee at every second level: levels 2 and 3 both cost 2.
    return level / 2 + 1;
}

std::optional<int> missedFlies(int caught, int total) {
    if (caught <= 0) return std::nullopt;
    return (total > 0 ? total : fly::StageData::TOTAL_FLY_C - fly::StageData::TOTAL_BUTTERFLY) - caught;
}

std::array<Language, 2> lessonLanguages(Language spoken) {
    if (spoken == Language::ENGLISH) return {Language::KOREAN, Language::JAPANESE};
    // A Japanese speaker gets English and Korean, and a Korean speaker English and Japanese.
    return {Language::ENGLISH, spoken == Language::JAPANESE ? Language::KOREAN : Language::JAPANESE};
}

}  // namespace glimmora::guide
