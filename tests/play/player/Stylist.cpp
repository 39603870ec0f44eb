/*
 * Judges clothes by charm, from the item table and what the player owns. bestOwned finds the best
 * piece for one slot, bestOf joins such pieces into an outfit, and completeSets keeps the sets
 * without a gap. WishList picks its target sets once, in its constructor, while wants reads money
 * and ownership anew at each call. After a purchase, build a new list to have the targets follow.
 */
#include "play/player/Stylist.h"

#include <algorithm>

#include "features/party/PartyConfigTable.h"
#include "features/shop/Shop.h"
#include "model/AvatarManager.h"
#include "model/TarotTable.h"
#include "model/UserInfoManager.h"

namespace glimmora::play {
namespace {

constexpr int ANY_SET = 0;
/// It opens every party, but is sold too late to plan on.
constexpr int COUTURE = 11;
/// How much better than her best an item must be.
constexpr double WORTHWHILE = 1.3;
/// Kept for the night's stake, and for energy.
constexpr int GOLD_RESERVE = 2500;
constexpr int CASH_RESERVE = 300;

// Null when she owns nothing suitable. On equal charm the earlier item in the table stays, and
// ownership is looked up just for an item that would beat the best so far.
const ItemData* bestOwned(ItemConstant::Category slot, int set) {
    const ItemData* best = nullptr;
    for (const ItemData& item : AvatarManager::getInstance().itemTable().list(slot)) {
        if (set != ANY_SET && item.packageID != set) continue;
        if ((!best || item.charm > best->charm) && shop::isOwned(item)) best = &item;
    }
    return best;
}

Outfit bestOf(int set, int bonus) {
    Outfit outfit{.set = set, .charm = bonus};
    std::ranges::transform(OUTFIT_SLOTS, outfit.items.begin(), [set](auto slot) { return bestOwned(slot, set); });
    for (const ItemData* item : outfit.items) outfit.charm += item ? item->charm : 0;
    return outfit;
}

// With a best of 100, an item of 129 is not enough and one of 131 is.
bool isImprovement(const ItemData& item) {
    return item.charm >= WORTHWHILE * bestOwned(item.category, ANY_SET)->charm;
}

// The price is taken after the tarot card's sale. With 3000 gold she can spare 500, which leaves
// exactly the reserve, but not 501.
bool canSpare(const ItemData& item) {
    const auto& player = UserInfoManager::getInstance();
    const int price = shop::priceOf(item, TarotTable::getSale(TarotTable::SHOP, player.tarot()));
    return item.isCashItem() ? player.bill() - price >= CASH_RESERVE : player.gold() - price >= GOLD_RESERVE;
}

}  // namespace

std::vector<Outfit> completeSets() {
    std::vector<Outfit> outfits;
    for (const PackItemData& set : PackItemList::getInstance().list()) {
        const Outfit outfit = bestOf(set.id, set.charm);
        if (std::ranges::count(outfit.items, nullptr) == 0) outfits.push_back(outfit);
    }
    std::ranges::stable_sort(outfits, std::greater{}, &Outfit::charm);
    return outfits;
}

// The mixture earns no bonus and is added last, so the list is not empty and a set of equal charm
// wins.
Outfit finestOutfit() {
    auto outfits = completeSets();
    outfits.push_back(bestOf(ANY_SET, 0));
    return std::ranges::max(outfits, {}, &Outfit::charm);
}

WishList::WishList() {
    const auto& parties = party::PartyConfigTable::getInstance();
    std::set<int> covered;
    for (const Outfit& outfit : completeSets()) covered.insert(outfit.set);
    for (int city = 0; city < ConfigConstant::TOTAL_CITY; ++city) {
        for (int id = 0; id < parties.getTotal(city); ++id) {
            // A copy, because a set is erased from it below and the table must keep its own.
            auto code = parties.getItem(city, id)->dressCode;
            if (std::ranges::any_of(code, [&](int set) { return covered.contains(set); })) continue;
            std::erase(code, COUTURE);
            // Of several sets the highest number is taken, and it then counts for later parties
            // too: after {2, 5} has chosen 5, {5, 7} adds nothing. A code must name some set
            // besides COUTURE.
            covered.insert(std::ranges::max(code));
            _sets.insert(std::ranges::max(code));
        }
    }
}

bool WishList::wants(const ItemData& item) const {
    return canSpare(item) && (completesDressCode(item) || isImprovement(item));
}

// One owned piece of the set in this category is enough, so a second one is not wanted for the
// dress code.
bool WishList::completesDressCode(const ItemData& item) const {
    return _sets.contains(item.packageID) && !bestOwned(item.category, item.packageID);
}

}  // namespace glimmora::play
