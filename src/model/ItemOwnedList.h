#pragma once

#include <string>
#include <vector>

namespace glimmora {

/// An item by its id, and how many of it the player has.
struct ItemOwnedData {
    int id;
    int owned;
};

/// The player's items in the order acquired. Should an id be there twice, its first entry counts.
class ItemOwnedList {
public:
    const std::vector<ItemOwnedData>& list() const { return _entries; }

    /// Appends an entry, whether or not the id is there.
    void addData(int id, int owned = 0) { _entries.push_back({id, owned}); }

    /// 0 when the id is not there.
    int getOwned(int id) const;

    /// Gives false, and adds nothing, when the id is not there.
    bool setOwned(int id, int count);

    /// The ids joined by "/".
    std::string list2String() const;

private:
    std::vector<ItemOwnedData> _entries;
};

}  // namespace glimmora
