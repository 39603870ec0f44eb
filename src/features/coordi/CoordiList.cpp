/*
 * Reads the price game's targets from XML and picks the row for a level. Rows keep the order of
 * the file.
 */
#include "features/coordi/CoordiList.h"

#include <algorithm>

#include "engine/Random.h"
#include "model/ConfigConstant.h"
#include "util/Numbers.h"
#include "util/XmlNumbers.h"

namespace glimmora::coordi {
namespace {

constexpr int TOTAL_LIST = 9;

CoordiItem readTarget(const Xml& item) {
    using namespace CoordiConstant;
    const int mode = childInt(item, "reward");
    // Any reward number other than gold or bill is treated as an item.
    CoordiItem target{mode == GOLD || mode == BILL ? static_cast<Mode>(mode) : ITEM, childInt(item, "city")};
    for (int step = 0; step < TOTAL_STEP; ++step) target.ids[step] = parseIntList(item.child(STEP_NAMES[step]).text);
    return target;
}

}  // namespace

std::string CoordiItem::candidateFile() const {
    // A city outside 1 to 9 falls back to list 1.
    const int list = city >= 1 && city <= TOTAL_LIST ? city : 1;
    return std::string(ConfigConstant::ITEM_DATA) + "shoptest_list" + std::to_string(list) + ".xml";
}

CoordiList::CoordiList() : CoordiList(Xml::load(ConfigConstant::TABLE_COORDI).value_or(Xml{})) {}

CoordiList::CoordiList(const Xml& root) {
    for (const Xml* item : root.all("item")) _targets.push_back(readTarget(*item));
}

int CoordiList::rowFor(int level) const {
    // In a table of 40 rows level 5 plays row 5, and a negative level plays row 0.
    if (level < length()) return std::max(level, 0);
    // Rounding can reach the length itself: 0.99 of 40 rows gives 40, cut to 39. An empty table
    // gives -1 for level 0, which getItem() answers with null.
    return std::min(roundToInt(Random::getInstance().next() * length()), length() - 1);
}

const CoordiItem* CoordiList::getItem(int row) const {
    return row >= 0 && row < length() ? &_targets[row] : nullptr;
}

}  // namespace glimmora::coordi
