#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Service.h"
#include "model/AvatarInfo.h"
#include "model/ConfigConstant.h"

namespace glimmora {

/// An item set: wearing one of its items in each of six slots earns its charm and shows its gem.
struct PackItemData {
    int id = 0;
    std::string title;
    int charm = 0;
    std::vector<int> hair;
    std::vector<int> clothing;
    std::vector<int> shoes;
    std::vector<int> eyes;
    std::vector<int> neck;
    std::vector<int> bag;

    bool isMatch(const AvatarInfo& outfit) const;
};

/// The table of item sets. `AvatarManager` owns it.
class PackItemList final : public Service<PackItemList> {
public:
    /// Replaces the table with a file of the package; false when that cannot be read.
    bool load(std::string_view file = ConfigConstant::TABLE_PACKAGE);
    void addItem(PackItemData set) { _sets.push_back(std::move(set)); }

    const std::vector<PackItemData>& list() const { return _sets; }

    /// The set with that id, or null.
    const PackItemData* getItem(int id) const;

    /// The first set that the outfit completes, or null.
    const PackItemData* match(const AvatarInfo& outfit) const;

private:
    std::vector<PackItemData> _sets;
};

}  // namespace glimmora
