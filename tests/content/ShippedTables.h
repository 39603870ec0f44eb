#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Package.h"
#include "engine/Xml.h"
#include "model/ItemTable.h"
#include "model/PackItemList.h"

namespace glimmora {

/// The categories that make up an outfit, in the order of `OUTFIT_TAGS`.
inline constexpr std::array OUTFIT_SLOTS{ItemConstant::HAIR, ItemConstant::CLOTHING, ItemConstant::SHOES,
                                         ItemConstant::EYES, ItemConstant::NECK,     ItemConstant::BAG};
inline constexpr std::array OUTFIT_TAGS{"hair", "clothing", "shoes", "eyes", "neck", "bag"};

/// The tables of data/item/, as the built package holds them.
class ShippedTables : public testing::Test {
public:
    struct Shop {
        Xml config;
        ItemArray items;
    };

    /// The root of a table, named without folder or extension. Throws when it cannot be read.
    static Xml table(const std::string& name);
    /// The `item` rows of a table, those of all its cities if it has any.
    static std::vector<Xml> rows(const std::string& name);
    static int number(const Xml& row, std::string_view tag);
    /// The set's ids for each of `OUTFIT_SLOTS`.
    static std::array<std::vector<int>, 6> members(const PackItemData& set);

    /// Throws for an id that the catalogue lacks.
    const ItemData& item(int id) const;
    /// The items of a shop list or a price-game list.
    ItemArray listed(const std::string& name) const;
    /// The fifteen shops, in the order they open.
    std::vector<Shop> shops() const;
    /// The six items that a rival's row or the grand-slam reward names.
    ItemArray outfit(const Xml& row) const;
    static int charmOf(const ItemArray& items);

    const ItemTable& catalogue() const { return _catalogue; }
    const std::vector<PackItemData>& sets() const { return _sets.list(); }

protected:
    void SetUp() override;

private:
    Package _package;
    ItemTable _catalogue;
    PackItemList _sets;
};

}  // namespace glimmora
