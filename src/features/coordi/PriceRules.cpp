/*
 * Holds the arithmetic and the draws of the price game, without any state of its own. The target's
 * items set the range, the same target feeds the tiles of each step, and the picks made from them
 * are summed against that range and may supply the prize.
 */
#include "features/coordi/PriceRules.h"

#include <algorithm>

#include "util/ArrayUtil.h"
#include "util/Numbers.h"

namespace glimmora::coordi {
namespace {

using namespace ItemConstant;

constexpr std::array<Category, TOTAL_STEP> STEP_GROUPS{HAIR, CLOTHING, SHOES, EXTRA};

// Takes the picks by value, so the shuffle leaves the caller's step order alone. Empty steps are
// skipped, as a game may end before all are filled.
const ItemData* drawGift(Picks picks, const AvatarManager& avatar) {
    Random::getInstance().shuffle(picks);
    for (const ItemData* item : picks) {
        if (item && avatar.ownedList().getOwned(item->id) <= 0) return item;
    }
    for (const Category category : {CLOTHING, HAIR, SHOES, EYES, NECK, BAG}) {
        if (const ItemData* item = avatar.getNewItem(category)) return item;
    }
    return nullptr;
}

}  // namespace

// Only the first id of each step counts towards the price, and an item not found adds 0. A price
// of 1001 with a factor of 0.25 gives 750.75 and 1251.25, so the range is 750 to 1251.
PriceRange rangeOf(const CoordiItem& target, const ItemTable& table, int level, int fortune) {
    Picks outfit;
    for (int step = 0; step < TOTAL_STEP; ++step) outfit[step] = table.search(target.ids[step][0], STEP_GROUPS[step]);
    const int price = totalPrice(outfit);
    const double factor = CoordiConstant::getFactor(level, fortune);
    return {floorToInt((1 - factor) * price), floorToInt((1 + factor) * price)};
}

ItemArray drawCandidates(const CoordiItem& target, int step, const ItemList& list, const ItemTable& table) {
    ItemArray items;
    for (const int id : target.ids[step]) {
        if (const ItemData* item = table.search(id)) items.push_back(item);
    }
    for (const ItemData* item : ArrayUtil::randomArray(list.getAllList(STEP_GROUPS[step]))) {
        if (items.size() >= TOTAL_TILE) break;
        // Fillers must have a gold price and must not repeat an item already offered.
        if (item->price > 0 && std::ranges::count(items, item) == 0) items.push_back(item);
    }
    Random::getInstance().shuffle(items);
    // Cutting after the shuffle lets chance decide which items go if the target lists more than
    // four. The minimum keeps a shorter list from being padded with null pointers.
    items.resize(std::min<std::size_t>(items.size(), TOTAL_TILE));
    return items;
}

int totalPrice(const Picks& picks) {
    int total = 0;
    for (const ItemData* item : picks) total += item ? item->price : 0;
    return total;
}

bool isWinning(const Picks& picks, const PriceRange& range) {
    const int total = totalPrice(picks);
    // The null check is needed because totalPrice counts an empty step as 0, so three picks alone
    // could reach the range.
    return std::ranges::count(picks, nullptr) == 0 && range.min <= total && total <= range.max;
}

Prize drawPrize(CoordiConstant::Mode mode, const Picks& picks, int level, const AvatarManager& avatar) {
    using namespace CoordiConstant;
    if (mode == BILL) return {BILL, getBill(level)};
    if (const ItemData* gift = mode == ITEM ? drawGift(picks, avatar) : nullptr) return {ITEM, 0, gift};
    return {GOLD, getGold(level)};
}

}  // namespace glimmora::coordi
