/*
 * Holds the fixed table of things, with their boxes and possible spots, and draws a random
 * selection from it in which no two things share a spot.
 */
#include "features/clean/ItemTable.h"

#include <algorithm>

#include "util/ArrayUtil.h"

namespace glimmora::clean::ItemTable {

const std::vector<ItemData>& entries() {
    using namespace ItemConstant;
    // Built on the first call and kept until the program ends, so the pointers that each `Stray`
    // holds into it stay valid.
    static const std::vector<ItemData> ENTRIES{
        {ALERT, "alarm", 1, {2, 8, 9, 10, 11}},
        {BAG, "bag", 8, {2, 4, 5, 9, 10}},
        {BRA, "bra", 8, {2, 4, 5, 8, 9, 10, 11}},
        {DUCK, "duck", 4, {1, 4, 5, 7, 10, 12, 13}},
        {FRAME, "frame", 3, {3}},
        {HANDCUFFE, "cuffs", 3, {2, 4, 5, 7, 8, 10, 12, 13}},
        {KEY, "key", 7, {1, 2, 4, 5, 6, 7, 9, 11, 12, 13}},
        {LIPSTICK, "lipstick", 5, {1, 2, 6, 7, 10, 11, 12, 13}},
        {NECKLACE, "necklace", 5, {6, 7, 12, 13}},
        {PANTY, "bloomers", 3, {1, 2, 4, 5, 6, 7, 8, 10, 12, 13}},
        {PIZZA, "pizza", 2, {2, 7, 8, 9, 10, 11}},
        {SCARF, "scarf", 7, {2, 7, 8, 9, 10, 11}},
        {SHAVE, "razor", 6, {1, 2, 4, 5, 6, 7, 9, 11, 12, 13}},
        {SHOES, "shoes", 2, {2, 4, 5, 8, 9, 10, 11, 12, 13}},
        {SKIRT, "skirt", 1, {2, 4, 5, 6, 7, 8, 9, 10, 11}},
        {SOCKS, "socks", 7, {2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {SOJU, "bottle", 8, {1, 2, 4, 5, 6, 7, 8, 10, 12, 13}},
        {SPIDERMAN, "toy", 4, {14}},
        {STOCKING, "stocking", 1, {2, 5, 7, 9, 10}},
        {SUNGLASS, "sunglasses", 6, {1, 2, 4, 5, 6, 7, 9, 11, 12, 13}},
        {WHIP, "whip", 8, {2, 4, 5, 7, 9, 10}},
    };
    return ENTRIES;
}

std::vector<Stray> getItemList(int count) {
    std::vector<Stray> list;
    const auto isTaken = [&list](int spot) { return std::ranges::count(list, spot, &Stray::from) > 0; };
    // Going through shuffled indices keeps a thing from being drawn twice.
    for (const int index : ArrayUtil::getRandomIndex(static_cast<int>(entries().size()))) {
        if (std::ssize(list) == count) break;
        const ItemData& entry = entries()[index];
        std::vector<int> freeSpots = entry.fromList;
        // Works on a copy, so the table keeps its full list. If spots 6, 7, 12 and 13 are taken,
        // the necklace has none left and is skipped, while the frame and the toy have spots no
        // other thing uses.
        std::erase_if(freeSpots, isTaken);
        if (!freeSpots.empty()) list.push_back({&entry, Random::getInstance().pick(freeSpots)});
    }
    return list;
}

}  // namespace glimmora::clean::ItemTable
