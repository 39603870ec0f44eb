/*
 * Builds the grouped item lists that screens show. `load` walks the entries of a list file, takes
 * the count for each id from the player's items and hands both to `addItem`, which looks the item
 * up in the catalogue and files a pointer to it. Filling and reading both choose the group through
 * `groupOf`, so they agree.
 */
#include "model/ItemList.h"

#include <algorithm>

#include "engine/Xml.h"
#include "model/ItemOwnedList.h"
#include "model/ItemTable.h"
#include "util/Numbers.h"

namespace glimmora {
namespace {

// EYES, NECK, BAG and ETC all give 4, the last group: NECK is 5 in the enum and is cut to 4.
std::size_t groupOf(ItemConstant::Category category) {
    return std::min(category, ItemConstant::EXTRA);
}

}  // namespace

std::optional<ItemList> ItemList::load(std::string_view file, const ItemOwnedList& owned, const ItemTable& table) {
    const auto root = Xml::load(file);
    if (!root) return std::nullopt;

    ItemList list(table);
    for (const Xml* category : root->all("category")) {
        for (const Xml& entry : category->children) {
            const int id = parseInt(entry.text);
            list.addItem(id, owned.getOwned(id));
        }
    }
    return list;
}

void ItemList::addItem(int id, int owned) {
    if (const ItemData* item = _table->search(id)) {
        item->owned = owned;
        _groups[groupOf(item->category)].push_back(item);
    }
}

const ItemArray& ItemList::getAllList(ItemConstant::Category category) const {
    return _groups[groupOf(category)];
}

int ItemList::total() const {
    int count = 0;
    for (const auto& group : _groups) count += static_cast<int>(group.size());
    return count;
}

// Asks `owned` rather than the item's shared count, which another list may have overwritten since.
int ItemList::ownedAmount(const ItemOwnedList& owned) const {
    const auto isOwned = [&](const ItemData* item) { return owned.getOwned(item->id) > 0; };
    int count = 0;
    for (const auto& group : _groups) count += static_cast<int>(std::ranges::count_if(group, isOwned));
    return count;
}

}  // namespace glimmora
