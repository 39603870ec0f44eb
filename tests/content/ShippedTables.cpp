/*
 * Turns the XML tables under data/item into rows, numbers and catalogue items for the content
 * tests. Row lists and item lists are built from a loaded root, and shops and outfits are
 * assembled from those. Ids are resolved against the catalogue that SetUp() loads, so the item
 * lookups need it to have run first.
 */
#include "ShippedTables.h"

#include <stdexcept>

#include "util/Numbers.h"

namespace glimmora {

void ShippedTables::SetUp() {
    ASSERT_TRUE(_catalogue.load());
    ASSERT_TRUE(_sets.load());
}

Xml ShippedTables::table(const std::string& name) {
    auto root = Xml::load("data/item/" + name + ".xml");
    if (!root) throw std::runtime_error("cannot read the table " + name);
    return std::move(*root);
}

std::vector<Xml> ShippedTables::rows(const std::string& name) {
    const Xml root = table(name);
    std::vector<Xml> found;
    // A table without city elements is read as if its root were the one city.
    for (const Xml* parent : root.hasChild("city") ? root.all("city") : std::vector{&root}) {
        // Copied, because the pointers lead into root, which is destroyed on return.
        for (const Xml* row : parent->all("item")) found.push_back(*row);
    }
    return found;
}

int ShippedTables::number(const Xml& row, std::string_view tag) {
    return parseInt(row.child(tag).text);
}

std::array<std::vector<int>, 6> ShippedTables::members(const PackItemData& set) {
    // The order must stay that of OUTFIT_SLOTS, since the slot tests index both alike.
    return {set.hair, set.clothing, set.shoes, set.eyes, set.neck, set.bag};
}

const ItemData& ShippedTables::item(int id) const {
    const ItemData* found = _catalogue.search(id);
    if (!found) throw std::runtime_error("no item has the id " + std::to_string(id));
    return *found;
}

ItemArray ShippedTables::listed(const std::string& name) const {
    const Xml root = table(name);
    ItemArray items;
    for (const Xml* category : root.all("category")) {
        for (const Xml& entry : category->children) items.push_back(&item(parseInt(entry.text)));
    }
    return items;
}

std::vector<ShippedTables::Shop> ShippedTables::shops() const {
    const auto configs = rows("shop_config");
    std::vector<Shop> all;
    for (const std::string city : {"Tokyo", "Paris", "Seoul", "Milano", "Newyork"}) {
        for (const char shop : {'1', '2', '3'}) {
            // The count so far is the index of the shop being added: Paris 2 comes when four shops
            // are held and so gets config row 4, counted from 0. With too few rows at() throws.
            all.push_back({configs.at(all.size()), listed("shop_list_" + city + shop)});
        }
    }
    return all;
}

ItemArray ShippedTables::outfit(const Xml& row) const {
    ItemArray items;
    for (const char* tag : OUTFIT_TAGS) items.push_back(&item(number(row, tag)));
    return items;
}

int ShippedTables::charmOf(const ItemArray& items) {
    int charm = 0;
    for (const ItemData* piece : items) charm += piece->charm;
    return charm;
}

}  // namespace glimmora
