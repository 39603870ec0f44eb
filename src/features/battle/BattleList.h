#pragma once

#include <string>
#include <vector>

#include "engine/Service.h"
#include "engine/Xml.h"
#include "model/AvatarInfo.h"

namespace glimmora::battle {

/// A rival of the nightly battle and what beating her pays. Her strength comes from her look alone.
struct BattleInfo {
    std::string name;
    AvatarInfo look;
    /// The charm prize.
    int reward = 0;
    /// The unit of the stake.
    int gold = 1;
    int bill = 0;
};

/// The rivals in the order they are met. The player's battle level is an index into it.
class BattleList final : public Service<BattleList> {
public:
    /// The list that ships with the game; an empty one when its file cannot be read.
    BattleList();
    explicit BattleList(const Xml& root);

    int length() const { return static_cast<int>(_rivals.size()); }
    /// The rival of a battle level, which is kept within the list. Null only when the list is empty.
    const BattleInfo* getItem(int index) const;

private:
    std::vector<BattleInfo> _rivals;
};

}  // namespace glimmora::battle
