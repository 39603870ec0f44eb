#pragma once

#include <algorithm>
#include <optional>

#include "features/shop/ShopConfigTable.h"
#include "features/shop/ShopConstant.h"
#include "model/ItemList.h"

namespace glimmora::shop {

/// A visit offers at most one item in each of these.
enum Slot { HAIR, CLOTHING0, CLOTHING1, SHOES, EYES, NECK, BAG };
inline constexpr std::array SLOTS{HAIR, CLOTHING0, CLOTHING1, SHOES, EYES, NECK, BAG};

/// The item of each slot; null for an empty one.
using Offers = std::array<const ItemData*, SLOTS.size()>;

/// How many of a shop's items have been found, or are owned.
struct Progress {
    int count = 0;
    int total = 0;

    bool isComplete() const { return count >= total; }
    /// From 0 to 1.
    double share() const { return count > 0 ? static_cast<double>(count) / std::max(count, total) : 0; }
};

/// One of the fifteen shops: its keeper, her stock, and how far the player has come with it.
struct Shop {
    int city = 0;
    int id = 0;  ///< Within the city.
    ShopConfigItem config;
    ItemList list;

    /// Nothing when the table has no such keeper or her list cannot be read.
    static std::optional<Shop> load(int city, int id);

    /// The key of its finds in the avatar's `searchList`.
    int getSearchedID() const { return city * ShopConstant::UNIT + id; }
    /// The last shop of a city sells everything, and offers two outfits at a time.
    bool isFlagship() const { return id >= ShopConstant::UNIT - 1; }

    /// An old save may count more finds than the list has items.
    Progress found() const;
    Progress owned() const;

    /// Its items of just that category.
    ItemArray stockOf(ItemConstant::Category kind) const;
    /// Draws the offers of one visit. Items that are found or owned come up like any other.
    Offers drawOffers() const;
};

bool isOwned(const ItemData& item);

/// In the item's own currency. The product is a double's, so 700 at 0.7 costs 489.
int priceOf(const ItemData& item, double discountFactor = 1);

}  // namespace glimmora::shop
