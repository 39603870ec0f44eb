#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/ConfigConstant.h"
#include "model/ItemData.h"

namespace glimmora {

class ItemOwnedList;

/// The catalogue of everything the avatar can wear. A pointer to an item is good until its category
/// is filled again, which the game does only at start-up.
class ItemTable {
public:
    ItemTable() = default;
    ItemTable(const ItemTable&) = delete;
    ItemTable& operator=(const ItemTable&) = delete;

    /// Reads the seven category files of the package, and stops with false at one that cannot be read.
    bool load(const std::string& dataPath = ConfigConstant::ITEM_DATA,
              const std::string& mediaPath = ConfigConstant::ITEM_SRC);

    /// Makes these the items of the category.
    void addList(std::vector<ItemData> items, ItemConstant::Category category);

    /// The items of a category in catalogue order.
    const std::vector<ItemData>& list(ItemConstant::Category category) const { return _lists[category]; }

    /// The item with that id, or null. The given category is tried first, then all the others.
    const ItemData* search(int id, std::optional<ItemConstant::Category> category = std::nullopt) const;

    /// The category's first item that the player does not own, or null.
    const ItemData* getNewItem(const ItemOwnedList& owned,
                               ItemConstant::Category category = ItemConstant::CLOTHING) const;

private:
    std::array<std::vector<ItemData>, ItemConstant::TOTAL> _lists;
};

}  // namespace glimmora
