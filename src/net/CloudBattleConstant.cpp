/*
 * Works out the score after a battle and draws the computer rival's strength and outfit entry.
 */
#include "net/CloudBattleConstant.h"

#include <algorithm>

#include "engine/Random.h"
#include "util/Numbers.h"

namespace glimmora::CloudBattleConstant {

int getScore(int old, bool win) {
    // A loss at 2 gives -1, kept as 0.
    return std::max(wrappingAdd(old, getRewardScore(win)), 0);
}

double getNPCFactor() {
    return 0.8 + Random::getInstance().next() * 0.4;
}

int getNPCLevel() {
    return 30 + Random::getInstance().below(60);
}

}  // namespace glimmora::CloudBattleConstant
