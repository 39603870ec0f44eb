/*
 * Fills the catalogue from one XML file per category and answers lookups in it. `load` turns each
 * element into an item with `readItem`, drops those without a positive id and passes the rest to
 * `addList`, which stamps the category and replaces the old list. The lookups scan these lists in
 * order and hand out pointers into them.
 */
#include "model/ItemTable.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Xml.h"
#include "model/ItemOwnedList.h"
#include "util/StringUtil.h"
#include "util/XmlNumbers.h"

namespace glimmora {
namespace {

/// In category order.
constexpr std::array FILES{"item_skin.xml", "item_hair.xml", "item_clothing.xml", "item_shoes.xml",
                           "item_eyes.xml", "item_neck.xml", "item_bag.xml"};

// Leaves the category at its default until `addList` sets it. A sale needs a gold price other than
// 0, so an item with only a cash price is never marked.
ItemData readItem(const Xml& item, const std::string& mediaPath) {
    const auto number = [&](std::string_view tag) { return childInt(item, tag); };
    const auto media = [&](std::string_view tag) {
        const auto& file = item.child(tag).text;
        // A blank path must stay "", the sign for no picture; with the prefix it would pass for a
        // real path.
        return StringUtil::clearBlank(file).empty() ? "" : mediaPath + file;
    };
    return {
        .id = number("id"),
        .packageID = number("pack") > 0 ? number("pack") : -1,
        .name = item.child("name").text,
        .sale = number("sale") > 0 && number("price") != 0,
        .bill = number("bill"),
        .price = number("price"),
        .charm = number("charm"),
        .maxStamina = number("max"),
        .stamina = number("stamina"),
        .front = media("front"),
        .back = media("back"),
        .inner = media("inner"),
        .thumb = media("thumb"),
    };
}

const ItemData* findIn(const std::vector<ItemData>& items, int id) {
    const auto found = std::ranges::find(items, id, &ItemData::id);
    return found == items.end() ? nullptr : &*found;
}

}  // namespace

bool ItemTable::load(const std::string& dataPath, const std::string& mediaPath) {
    // The index doubles as the category's enum value, so `FILES` must keep the enum's order. ETC
    // has no file here.
    for (std::size_t category = 0; category < FILES.size(); ++category) {
        const std::string file = dataPath + FILES[category];
        const auto root = Xml::load(file);
        // Categories read before the failure keep their new items; the later ones stay as they
        // were.
        if (!root) return false;

        std::vector<ItemData> items;
        for (const Xml* element : root->all("item")) items.push_back(readItem(*element, mediaPath));
        if (std::erase_if(items, [](const ItemData& item) { return item.id <= 0; }) > 0) {
            logging::warn(file + " has items without an id");
        }
        addList(std::move(items), static_cast<ItemConstant::Category>(category));
    }
    return true;
}

void ItemTable::addList(std::vector<ItemData> items, ItemConstant::Category category) {
    for (auto& item : items) item.category = category;
    _lists[category] = std::move(items);
}

const ItemData* ItemTable::search(int id, std::optional<ItemConstant::Category> category) const {
    // The category is a hint for speed, not a filter: an id that is missing there is still sought
    // in all lists.
    if (const auto* item = category ? findIn(list(*category), id) : nullptr) return item;
    for (const auto& items : _lists) {
        if (const auto* item = findIn(items, id)) return item;
    }
    return nullptr;
}

const ItemData* ItemTable::getNewItem(const ItemOwnedList& owned, ItemConstant::Category category) const {
    for (const auto& item : list(category)) {
        if (owned.getOwned(item.id) <= 0) return &item;
    }
    return nullptr;
}

}  // namespace glimmora
