/*
 * Loads the rivals from an XML table once, in file order, then serves them by a clamped index.
 */
#include "features/battle/BattleList.h"

#include <algorithm>

#include "model/ConfigConstant.h"
#include "util/XmlNumbers.h"

namespace glimmora::battle {
namespace {

// A negative prize is raised to 0, and a rival without a "gold" entry gets 1.
BattleInfo readRival(const Xml& item) {
    const auto id = [&item](std::string_view tag) { return childInt(item, tag, AvatarInfo::DUMMY); };
    return {
        .name = item.child("name").text,
        .look = {id("skin"), id("hair"), id("clothing"), id("shoes"), id("eyes"), id("neck"), id("bag")},
        .reward = std::max(0, childInt(item, "charm")),
        .gold = std::max(0, childInt(item, "gold", 1)),
        .bill = std::max(0, childInt(item, "bill")),
    };
}

}  // namespace

BattleList::BattleList() : BattleList(Xml::load(ConfigConstant::TABLE_BATTLE).value_or(Xml{})) {}

BattleList::BattleList(const Xml& root) {
    for (const Xml* item : root.all("item")) _rivals.push_back(readRival(*item));
}

const BattleInfo* BattleList::getItem(int index) const {
    // The empty check comes first because std::clamp needs its upper bound, here -1, not to lie
    // below 0.
    return _rivals.empty() ? nullptr : &_rivals[std::clamp(index, 0, length() - 1)];
}

}  // namespace glimmora::battle
