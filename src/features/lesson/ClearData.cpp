#include "features/lesson/ClearData.h"

#include "engine/Random.h"
#include "model/TarotTable.h"
#include "util/Numbers.h"

namespace glimmora::lesson {
namespace {

/// The luck it takes to get three of a symbol, and the prize for them.
constexpr std::array LOTTO_FACTOR{0.65, 0.85, 0.95};
constexpr std::array LOTTO_GOLD{100, 200, 300};
constexpr int LOTTO_GOLD_DEFAULT = 10;

}  // namespace

ClearData ClearData::draw(int lesson, double charm, int fortune, double luck) {
    std::array<int, REELS> reels{0, 1, 2};
    Random::getInstance().shuffle(reels);
    int prize = LOTTO_GOLD_DEFAULT;
    for (int symbol = 0; symbol < SYMBOLS && luck >= LOTTO_FACTOR[symbol]; ++symbol) {
        reels.fill(symbol);
        prize = LOTTO_GOLD[symbol];
    }
    const double factor = TarotTable::getReward(TarotTable::STUDY, fortune);
    return {.charm = floorToInt(factor * toInt(charm)),
            .gold = floorToInt(factor * prize * (lesson + 1.0)),
            .reels = reels};
}

}  // namespace glimmora::lesson
