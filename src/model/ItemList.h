#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "model/ItemData.h"

namespace glimmora {

class ItemOwnedList;
class ItemTable;

/// The items of a shop, the wardrobe or an activity, in five groups: skin, hair, clothing, shoes and
/// all accessories. It points into the catalogue, and is cheap to copy.
class ItemList {
public:
    explicit ItemList(const ItemTable& table) : _table(&table) {}

    /// Reads a list file of the package, such as "data/item/shop_list_Tokyo1.xml", and gives each of
    /// its items the count that `owned` holds. Nothing when the file cannot be read.
    static std::optional<ItemList> load(std::string_view file, const ItemOwnedList& owned, const ItemTable& table);

    /// Appends the item to its group and sets its shared `owned` count. An unknown id is skipped.
    void addItem(int id, int owned = 0);

    /// The group that holds the category, in the order added.
    const ItemArray& getAllList(ItemConstant::Category category) const;

    int total() const;
    /// How many of the items are on that list with a count above 0.
    int ownedAmount(const ItemOwnedList& owned) const;

private:
    const ItemTable* _table;
    std::array<ItemArray, ItemConstant::EXTRA + 1> _groups;
};

}  // namespace glimmora
