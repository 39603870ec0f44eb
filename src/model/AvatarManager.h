#pragma once

#include <string>
#include <string_view>

#include "engine/Service.h"
#include "model/AvatarInfo.h"
#include "model/ItemOwnedList.h"
#include "model/ItemTable.h"
#include "model/PackItemList.h"
#include "model/SearchedList.h"

namespace glimmora {

/// Totals over the owned items.
struct TotalItemsValue {
    int price = 0;  ///< Of their charm.
    int maxStamina = 0;
};

/// The player's avatar: the worn outfit, the owned items and the spots searched in shops, with the
/// catalogue and the item sets that they refer to. It emits nothing and saves only when asked.
class AvatarManager final : public Service<AvatarManager> {
public:
    static constexpr const char* FILE_NAME = "shop";

    /// Both are empty until start-up calls their `load`.
    ItemTable& itemTable() { return _itemTable; }
    const ItemTable& itemTable() const { return _itemTable; }
    PackItemList& itemSets() { return _itemSets; }

    /// Reads a save text, or the default outfit for a blank one. It never fails.
    void convert(std::string_view text);
    std::string getFileData() const;
    /// Reads the save file. Without one it takes the default outfit and gives false.
    bool load();
    // The player record's `save` writes this record with its own.

    AvatarInfo& avatarInfo() { return _outfit; }
    const AvatarInfo& avatarInfo() const { return _outfit; }
    ItemOwnedList& ownedList() { return _owned; }
    const ItemOwnedList& ownedList() const { return _owned; }
    SearchedList& searchList() { return _searched; }
    const SearchedList& searchList() const { return _searched; }

    /// The item worn in a slot; null for an empty slot or an unknown id.
    const ItemData* worn(ItemConstant::Category slot) const { return _itemTable.search(_outfit.slot(slot), slot); }
    /// The set that the outfit completes, or -1.
    int packageID() const { return _outfit.packageID(); }
    /// That set's charm bonus, or 0.
    int packageReward() const;
    /// The costume score: the charm of the worn items and the set's bonus.
    int wearItemsPrice() const;
    TotalItemsValue ownedItemsValue() const;

    /// Makes the item owned and gives it; null, and no change, for an unknown id.
    const ItemData* addOwnedItem(int id);
    /// The category's first item that is not owned, or null.
    const ItemData* getNewItem(ItemConstant::Category category = ItemConstant::CLOTHING) const {
        return _itemTable.getNewItem(_owned, category);
    }

private:
    ItemTable _itemTable;
    PackItemList _itemSets;
    AvatarInfo _outfit;
    ItemOwnedList _owned;
    SearchedList _searched;
};

}  // namespace glimmora
