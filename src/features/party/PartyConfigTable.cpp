/*
 * Reads the cities and their parties from XML into nested vectors, where the position in the file
 * becomes the index that callers pass. The lookups check that index, so a table that failed to
 * load simply answers as one without cities.
 */
#include "features/party/PartyConfigTable.h"

#include <algorithm>

#include "model/ConfigConstant.h"
#include "util/Numbers.h"
#include "util/StringUtil.h"
#include "util/XmlNumbers.h"

namespace glimmora::party {

bool PartyConfigItem::matchDressCode(int set) const {
    // A set of 0 or less never matches, even if the list holds that number.
    return set > 0 && std::ranges::count(dressCode, set) > 0;
}

PartyConfigTable::PartyConfigTable() : PartyConfigTable(Xml::load(ConfigConstant::PARTY_CONFIG).value_or(Xml{})) {}

PartyConfigTable::PartyConfigTable(const Xml& root) {
    for (const Xml* city : root.all("city")) {
        PartyArray& parties = _cities.emplace_back();
        parties.limit = childInt(*city, "limit");
        for (const Xml* item : city->all("item")) {
            parties.items.push_back({
                .avatarID = childInt(*item, "npc", -1),
                .name = StringUtil::replaceText(item->child("name").text),
                .dressCode = parseIntList(item->child("code").text),
            });
        }
    }
}

int PartyConfigTable::getLimit(int city) const {
    return hasCity(city) ? _cities[city].limit : 0;
}

int PartyConfigTable::getTotal(int city) const {
    return hasCity(city) ? static_cast<int>(_cities[city].items.size()) : 0;
}

const PartyConfigItem* PartyConfigTable::getItem(int city, int party) const {
    // `getTotal` is 0 for an unknown city, so this one range check also keeps `_cities` from being
    // indexed with it.
    return party >= 0 && party < getTotal(city) ? &_cities[city].items[party] : nullptr;
}

}  // namespace glimmora::party
