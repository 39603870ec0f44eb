/*
 * Reads the item sets from XML and finds the one an outfit completes. The sets stay in file order,
 * which decides in `match` when an outfit completes several. Pointers handed out lead into the
 * vector, so a later `load` or `addItem` can invalidate them.
 */
#include "model/PackItemList.h"

#include <algorithm>

#include "engine/Xml.h"
#include "util/Numbers.h"
#include "util/XmlNumbers.h"

namespace glimmora {

bool PackItemData::isMatch(const AvatarInfo& outfit) const {
    // An id of 0 or less never counts as worn, even if a set lists it. A set with no ids for one
    // of the six slots can therefore never match.
    const auto holds = [](const std::vector<int>& ids, int id) { return id > 0 && std::ranges::count(ids, id) > 0; };
    return holds(hair, outfit.hair) && holds(clothing, outfit.clothing) && holds(shoes, outfit.shoes) &&
           holds(eyes, outfit.eyes) && holds(neck, outfit.neck) && holds(bag, outfit.bag);
}

bool PackItemList::load(std::string_view file) {
    const auto root = Xml::load(file);
    if (!root) return false;

    // Cleared only once the file has been read, so a failed load keeps the old table.
    _sets.clear();
    for (const Xml* set : root->all("item")) {
        const auto ids = [set](std::string_view tag) { return parseIntList(set->child(tag).text); };
        const int id = childInt(*set, "id");
        if (id <= 0) continue;
        addItem({id, set->child("title").text, childInt(*set, "charm"), ids("hair"), ids("clothing"), ids("shoes"),
                 ids("eyes"), ids("neck"), ids("bag")});
    }
    return true;
}

const PackItemData* PackItemList::getItem(int id) const {
    const auto found = std::ranges::find(_sets, id, &PackItemData::id);
    return found == _sets.end() ? nullptr : &*found;
}

const PackItemData* PackItemList::match(const AvatarInfo& outfit) const {
    for (const auto& set : _sets) {
        if (set.isMatch(outfit)) return &set;
    }
    return nullptr;
}

}  // namespace glimmora
