/*
 * Loads the follower milestones from XML, reading a negative amount as 0, and finds which one a
 * total has left behind.
 */
#include "features/party/FollowTable.h"

#include <algorithm>

#include "model/ConfigConstant.h"
#include "util/XmlNumbers.h"

namespace glimmora::party {

FollowTable::FollowTable() : FollowTable(Xml::load(ConfigConstant::FOLLOW_TABLE).value_or(Xml{})) {}

FollowTable::FollowTable(const Xml& root) {
    for (const Xml* item : root.all("item")) {
        const auto amount = [item](std::string_view tag) { return std::max(0, childInt(*item, tag)); };
        items.push_back({amount("follow"), amount("charm"), amount("gold"), amount("bill")});
    }
}

int FollowTable::lastPassed(int followers) const {
    int last = 0;
    for (int id = 0; id < std::ssize(items); ++id) {
        // Strict, so a total equal to a milestone has not passed it: with milestones at 10, 20 and
        // 30, 20 followers give index 0.
        if (items[id].follow < followers) last = id;
    }
    return last;
}

}  // namespace glimmora::party
