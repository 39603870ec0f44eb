/*
 * Works out a rival's strength from her outfit, and what each round pays or costs from a base
 * prize fixed when the stake is made.
 */
#include "features/battle/BattleRules.h"

#include <algorithm>

#include "features/battle/BattleConstant.h"

namespace glimmora::battle {
namespace {

Reward times(const Reward& reward, int factor) {
    return {reward.charm * factor, reward.gold * factor, reward.bill * factor};
}

}  // namespace

int outfitValue(const AvatarInfo& look, const ItemTable& table) {
    using namespace ItemConstant;
    int value = 0;
    for (const Category slot : {HAIR, CLOTHING, SHOES, EYES, NECK, BAG}) {
        // An empty slot or an unknown item adds nothing.
        if (const ItemData* item = table.search(look.slot(slot), slot)) value += item->charm;
    }
    return value;
}

Stake::Stake(const BattleInfo& rival, int battingID)
    : _battingID(std::clamp<int>(battingID, 0, BattleConstant::BATTING.size() - 1)),
      _base{rival.reward, rival.gold * BattleConstant::BATTING[_battingID], rival.bill} {}

Reward Stake::pot(int round) const {
    // A base charm of 10 gives 20 in round 2 and 20 * 3 = 60 in round 3.
    return round <= 1 ? _base : times(pot(round - 1), round);
}

Reward Stake::loss(int round) const {
    // Round 1 costs half the charm, rounded down, and the gold, but no bill.
    return times(round <= 1 ? Reward{.charm = _base.charm / 2, .gold = _base.gold} : pot(round), -1);
}

}  // namespace glimmora::battle
