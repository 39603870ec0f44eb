#pragma once

#include <vector>

#include "engine/Service.h"
#include "engine/Xml.h"

namespace glimmora::party {

/// A follower milestone: the total that reaches it and what it pays, once.
struct FollowItem {
    int follow = 0;
    int charm = 0;
    int gold = 0;
    int bill = 0;
};

/// The milestones in the order of their file. Saves remember a claim by its index here.
struct FollowTable final : Service<FollowTable> {
    /// The table that ships with the game; an empty one when its file cannot be read.
    FollowTable();
    explicit FollowTable(const Xml& root);

    /// The last milestone that this many followers have left behind, or the first.
    int lastPassed(int followers) const;

    std::vector<FollowItem> items;
};

}  // namespace glimmora::party
