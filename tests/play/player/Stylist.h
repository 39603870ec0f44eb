#pragma once

#include <array>
#include <set>

#include "model/ItemData.h"

/// The test player's taste: what she wears of the things she owns, and what she wants to buy.
namespace glimmora::play {

inline constexpr std::array OUTFIT_SLOTS{ItemConstant::HAIR, ItemConstant::CLOTHING, ItemConstant::SHOES,
                                         ItemConstant::EYES, ItemConstant::NECK,     ItemConstant::BAG};

struct Outfit {
    /// By `OUTFIT_SLOTS`; null where she owns nothing that fits.
    std::array<const ItemData*, OUTFIT_SLOTS.size()> items{};
    /// The set that it was put together from, or 0.
    int set = 0;
    /// With the set's bonus.
    int charm = 0;
};

/// The best that she can wear of each set she has complete, the most charming first.
std::vector<Outfit> completeSets();
/// The outfit that scores highest, be it a set or a mixture.
Outfit finestOutfit();

/// What is worth buying as things stand.
class WishList {
public:
    WishList();

    /// A missing piece of a set that a party asks for, or a clear improvement on her best. She wants
    /// nothing that would leave her without her reserves.
    bool wants(const ItemData& item) const;

private:
    bool completesDressCode(const ItemData& item) const;

    /// The fewest sets that open the parties she has no outfit for.
    std::set<int> _sets;
};

}  // namespace glimmora::play
