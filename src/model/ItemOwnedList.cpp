/*
 * Finds the player's items by a linear scan over the ids; reading and changing both stop at the
 * first match, so they agree on a duplicate.
 */
#include "model/ItemOwnedList.h"

#include <algorithm>

#include "util/Numbers.h"

namespace glimmora {

int ItemOwnedList::getOwned(int id) const {
    const auto found = std::ranges::find(_entries, id, &ItemOwnedData::id);
    return found == _entries.end() ? 0 : found->owned;
}

bool ItemOwnedList::setOwned(int id, int count) {
    const auto found = std::ranges::find(_entries, id, &ItemOwnedData::id);
    if (found == _entries.end()) return false;
    found->owned = count;
    return true;
}

// Writes an id even when its count is 0, and leaves the counts out.
std::string ItemOwnedList::list2String() const {
    std::vector<int> ids;
    for (const auto& entry : _entries) ids.push_back(entry.id);
    return joinInts(ids);
}

}  // namespace glimmora
