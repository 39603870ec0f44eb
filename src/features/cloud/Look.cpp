/*
 * Converts an outfit to the text the server stores and back, one item id for each slot, with the
 * same divider both ways.
 */
#include "features/cloud/Look.h"

#include "net/CloudBattleConstant.h"
#include "util/Numbers.h"
#include "util/StringUtil.h"

namespace glimmora::cloud {

std::string writeLook(const AvatarInfo& outfit) {
    const auto ids = outfit.itemList();
    return joinInts({ids.begin(), ids.end()}, CloudBattleConstant::DIV);
}

AvatarInfo readLook(std::string_view look) {
    const auto trimmed = StringUtil::clearFrontAndBack(look);
    const auto fields = StringUtil::split(trimmed, CloudBattleConstant::DIV);
    // An empty first field passes, so only that slot stays empty.
    if (trimmed.empty() || (!fields[0].empty() && !parseNumber(fields[0]))) {
        // DEFAULT_ITEMS must itself pass the test above, or this call would never end.
        return readLook(CloudBattleConstant::DEFAULT_ITEMS);
    }

    AvatarInfo outfit;
    for (std::size_t slot = 0; slot < fields.size() && slot <= ItemConstant::BAG; ++slot) {
        if (const auto id = parseNumber(fields[slot])) {
            outfit.slot(static_cast<ItemConstant::Category>(slot)) = toInt(*id);
        }
    }
    return outfit;
}

}  // namespace glimmora::cloud
