#include "features/battle/BattleList.h"

#include <algorithm>

#include "model/ConfigConstant.h"
#include "util/Numbers.h"

namespace glimmora::battle {
namespace {

BattleInfo readRival(const Xml& item) {
    const auto number = [&item](std::string_view tag, int otherwise) {
        return item.hasChild(tag) ? parseInt(item.child(tag).text) : otherwise;
    };
    const auto id = [&number](std::string_view tag) { return number(tag, AvatarInfo::DUMMY); };
    return {
        .name = item.child("name").text,
        .look = {id("skin"), id("hair"), id("clothing"), id("shoes"), id("eyes"), id("neck"), id("bag")},
        .reward = std::max(0, number("charm", 0)),
        .gold = std::max(0, number("gold", 1)),
        .bill = std::max(0, number("bill", 0)),
    };
}

}  // namespace

BattleList::BattleList() : BattleList(Xml::load(ConfigConstant::TABLE_BATTLE).value_or(Xml{})) {}

BattleList::BattleList(const Xml& root) {
    for (const Xml* item : root.all("item")) _rivals.push_back(readRival(*item));
}

const BattleInfo* BattleList::getItem(int index) const {
    return _rivals.empty() ? nullptr : &_rivals[std::clamp(index, 0, length() - 1)];
}

}  // namespace glimmora::battle
