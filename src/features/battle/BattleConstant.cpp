/*
 * Draws the rival's factor from a range set by the round; round 0 and any number but 1 and 2 take
 * the lowest.
 */
#include "features/battle/BattleConstant.h"

#include "engine/Random.h"

namespace glimmora::battle {

double BattleConstant::getRivalFactor(int round) {
    Random& random = Random::getInstance();
    switch (round) {
        case 1: return random.between(1.4, 1.7);
        case 2: return random.between(1.7, 2.5);
        default: return random.between(1.0, 1.4);
    }
}

}  // namespace glimmora::battle
