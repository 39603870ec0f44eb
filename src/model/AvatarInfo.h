#pragma once

#include <array>

#include "model/ItemData.h"

namespace glimmora {

/// An outfit, the player's or a rival's, as the id of the item in each slot.
struct AvatarInfo {
    /// An empty slot.
    static constexpr int DUMMY = -1;

    int skin = DUMMY;
    int hair = DUMMY;
    int clothing = DUMMY;
    int shoes = DUMMY;
    int eyes = DUMMY;
    int neck = DUMMY;
    int bag = DUMMY;
    int etc = DUMMY;

    bool operator==(const AvatarInfo&) const = default;

    int slot(ItemConstant::Category category) const;
    int& slot(ItemConstant::Category category);

    /// The ids from skin to bag.
    std::array<int, 7> itemList() const { return {skin, hair, clothing, shoes, eyes, neck, bag}; }

    /// The set that the outfit completes, or -1.
    int packageID() const;

    /// Puts the item on and gives `packageID`. A bag and an "etc" item replace each other.
    int changeAvatarItem(const ItemData& item);
};

}  // namespace glimmora
