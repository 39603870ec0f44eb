#pragma once

#include "features/coordi/CoordiList.h"
#include "model/AvatarManager.h"
#include "model/ItemList.h"

namespace glimmora::coordi {

/// How many items a step offers.
inline constexpr int TOTAL_TILE = 4;

/// The item chosen in each step; null where there is none.
using Picks = std::array<const ItemData*, TOTAL_STEP>;

/// The sums of gold prices that win, both ends included.
struct PriceRange {
    int min = 0;
    int max = 0;

    bool operator==(const PriceRange&) const = default;
};

/// What a game pays, or would have paid.
struct Prize {
    CoordiConstant::Mode mode = CoordiConstant::GOLD;
    /// Of gold or cash.
    int value = 0;
    const ItemData* gift = nullptr;
};

/// The range around a target's price for a player of that level and fortune.
PriceRange rangeOf(const CoordiItem& target, const ItemTable& table, int level, int fortune);

/// Draws what a step offers, from left to right: the target's own items, filled up from `list`.
ItemArray drawCandidates(const CoordiItem& target, int step, const ItemList& list, const ItemTable& table);

int totalPrice(const Picks& picks);
/// Every step has its pick, and their prices add up to a sum in the range.
bool isWinning(const Picks& picks, const PriceRange& range);

/// An item prize is one of the picks that she lacks, or else any new item. When she owns them all it is gold.
Prize drawPrize(CoordiConstant::Mode mode, const Picks& picks, int level, const AvatarManager& avatar);

}  // namespace glimmora::coordi
