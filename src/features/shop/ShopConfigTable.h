#pragma once

#include <array>
#include <vector>

#include "engine/Service.h"
#include "engine/Xml.h"
#include "model/ItemData.h"

namespace glimmora::shop {

/// One shop keeper: what she sells, from which level, and what a visit costs and pays.
struct ShopConfigItem {
    /// The kinds of item that `goods` flags, in its order.
    static constexpr std::array KINDS{ItemConstant::HAIR, ItemConstant::CLOTHING, ItemConstant::SHOES,
                                      ItemConstant::BAG,  ItemConstant::NECK,     ItemConstant::EYES};

    int avatarID = -1;  ///< The keeper's picture, from 1.
    int limit = 0;      ///< The level at which the shop opens.
    std::vector<int> goods;

    // Each search takes stamina and gives charm.
    int fee = 0;
    int reward = 0;
    // For searching every spot in one visit.
    int todayCharm = 0;
    int todayGold = 0;
    // Once, for having found every item of the shop.
    int searchCharm = 0;
    int searchGold = 0;
    // Once, for owning every item of the shop.
    int buyCharm = 0;
    int buyBill = 0;

    bool offers(ItemConstant::Category kind) const;
};

/// The keepers of each city.
class ShopConfigTable final : public Service<ShopConfigTable> {
public:
    /// The table that ships with the game; an empty one when its file cannot be read.
    ShopConfigTable();
    explicit ShopConfigTable(const Xml& root);

    /// 0 for a city that the table does not have.
    int getTotal(int city) const;
    /// Null when there is no such shop.
    const ShopConfigItem* getItem(int city, int shop) const;

private:
    std::vector<std::vector<ShopConfigItem>> _cities;
};

}  // namespace glimmora::shop
