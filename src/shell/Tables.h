#pragma once

#include "features/battle/BattleList.h"
#include "features/coordi/CoordiList.h"
#include "features/party/FollowTable.h"
#include "features/party/PartyConfigTable.h"
#include "features/shop/ShopConfigTable.h"
#include "features/superstar/SuperItemTable.h"

namespace glimmora {

/// The features' data tables. Each is a service that reads its file when it is made; one that fails
/// logs the file's name and stays empty.
struct Tables {
    battle::BattleList rivals;
    shop::ShopConfigTable shops;
    coordi::CoordiList priceTargets;
    party::PartyConfigTable parties;
    party::FollowTable followRewards;
    superstar::SuperItemTable contests;
};

}  // namespace glimmora
