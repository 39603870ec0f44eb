/*
 * Adds a reward's charm, gold and bill, in that order, to the one shared player.
 */
#include "model/Reward.h"

#include "model/UserInfoManager.h"

namespace glimmora {

void payReward(const Reward& reward) {
    auto& player = UserInfoManager::getInstance();
    player.addCharm(reward.charm);
    player.addGold(reward.gold);
    player.addBill(reward.bill);
}

}  // namespace glimmora
