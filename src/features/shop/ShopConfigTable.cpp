/*
 * Reads the keepers from XML into nested vectors and looks them up by position: the first city
 * element is city 0, and its first item is shop 0. Lookups check their bounds, and the pointers
 * they give out point into the table itself.
 */
#include "features/shop/ShopConfigTable.h"

#include <algorithm>

#include "model/ConfigConstant.h"
#include "util/Numbers.h"
#include "util/XmlNumbers.h"

namespace glimmora::shop {
namespace {

ShopConfigItem readKeeper(const Xml& item) {
    const auto number = [&](std::string_view tag) { return childInt(item, tag); };
    return {
        .avatarID = childInt(item, "npc", -1),
        .limit = number("limit"),
        .goods = parseIntList(item.child("goods").text),
        .fee = number("stamina"),
        .reward = number("star"),
        .todayCharm = number("todayStar"),
        .todayGold = number("todayGold"),
        .searchCharm = number("searchStar"),
        .searchGold = number("searchGold"),
        .buyCharm = number("buyStar"),
        .buyBill = number("buyBill"),
    };
}

}  // namespace

bool ShopConfigItem::offers(ItemConstant::Category kind) const {
    // A kind that is not listed gives 6, the size of KINDS, and fails the first check. A short
    // goods list counts as not sold for the kinds it does not reach: with 1, 0, 1 only HAIR and
    // SHOES are offered.
    const auto flag = std::ranges::find(KINDS, kind) - KINDS.begin();
    return flag < std::ssize(KINDS) && flag < std::ssize(goods) && goods[flag] > 0;
}

ShopConfigTable::ShopConfigTable() : ShopConfigTable(Xml::load(ConfigConstant::SHOP_CONFIG).value_or(Xml{})) {}

ShopConfigTable::ShopConfigTable(const Xml& root) {
    for (const Xml* city : root.all("city")) {
        // A city without items still takes its place, or the cities after it would move down by
        // one.
        auto& keepers = _cities.emplace_back();
        for (const Xml* item : city->all("item")) keepers.push_back(readKeeper(*item));
    }
}

int ShopConfigTable::getTotal(int city) const {
    return city >= 0 && city < std::ssize(_cities) ? static_cast<int>(_cities[city].size()) : 0;
}

const ShopConfigItem* ShopConfigTable::getItem(int city, int shop) const {
    // An unknown city has a total of 0, so no shop number passes and _cities is not indexed.
    return shop >= 0 && shop < getTotal(city) ? &_cities[city][shop] : nullptr;
}

}  // namespace glimmora::shop
