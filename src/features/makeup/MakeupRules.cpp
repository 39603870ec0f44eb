/*
 * Settles the two chances of the morning makeup: what it pays, and which looks are on offer. Both
 * work without touching the player, so the caller has to apply and save the results.
 */
#include "features/makeup/MakeupRules.h"

#include "model/ItemList.h"
#include "model/TarotTable.h"
#include "util/ArrayUtil.h"
#include "util/Numbers.h"

namespace glimmora::makeup {

using namespace MakeupConstant;
using ItemConstant::SKIN;

MorningBonus morningBonus(double roll, int fortune) {
    const bool good = roll <= FACTOR;
    const double factor = TarotTable::getReward(TarotTable::MAKEUP, fortune);
    // With a reward factor of 1.5, a roll of 0.2 or less pays 750 charm and 4500 gold, and a
    // higher one 0 and 75.
    return {good, floorToInt((good ? CHARM_LARGE : CHARM_SMALL) * factor),
            floorToInt((good ? GOLD_LARGE : GOLD_SMALL) * factor)};
}

ItemArray drawLooks(const AvatarManager& avatar) {
    ItemArray looks;
    const auto file = std::string(ConfigConstant::ITEM_DATA) + "shop_list_skin.xml";
    if (const auto list = ItemList::load(file, avatar.ownedList(), avatar.itemTable())) {
        const ItemArray& all = list->getAllList(SKIN);
        for (const int index : ArrayUtil::getRandomIndex(static_cast<int>(all.size()), UNIT)) {
            looks.push_back(all[index]);
        }
    }
    // Covers a list that failed to load as well as an empty one. If there is no default face
    // either, the result stays empty.
    if (looks.empty()) {
        const ItemData* face = avatar.worn(SKIN);
        if (!face) face = avatar.itemTable().search(ConfigConstant::SKIN, SKIN);
        if (face) looks.push_back(face);
    }
    return looks;
}

}  // namespace glimmora::makeup
