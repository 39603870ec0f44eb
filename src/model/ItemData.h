#pragma once

#include <string>
#include <vector>

namespace glimmora {

namespace ItemConstant {

enum Category {
    SKIN,
    HAIR,
    CLOTHING,
    SHOES,
    EYES,
    NECK,
    BAG,
    ETC,           ///< Worn instead of a bag. The catalogue has none.
    EXTRA = EYES,  ///< Lists put this and the later categories, the accessories, into one group.
};
inline constexpr int TOTAL = 8;

}  // namespace ItemConstant

/// One item of the catalogue. Each exists once, in the `ItemTable`; everything else points to it.
struct ItemData {
    int id = -1;
    ItemConstant::Category category = ItemConstant::ETC;
    int packageID = -1;  ///< The set it belongs to; -1 for none.
    std::string name;
    bool sale = false;
    int bill = 0;        ///< The price in cash.
    int price = 0;       ///< The price in gold.
    int charm = 0;       ///< Counts while it is worn.
    int maxStamina = 0;  ///< Raises the maximum while it is owned.
    int stamina = 0;     ///< Given once, when it is acquired.

    // Paths in the package; "" where the item has no such picture.
    std::string front;
    std::string back;
    std::string inner;
    std::string thumb;

    /// The count that screens show, shared by all that hold the item: the last `ItemList` built over it
    /// sets it, and so does a sale. What the player really owns is in `AvatarManager::ownedList`.
    mutable int owned = 0;

    /// Whether it is sold for cash rather than gold.
    bool isCashItem() const { return price <= 0 && bill > 0; }
};

using ItemArray = std::vector<const ItemData*>;

}  // namespace glimmora
