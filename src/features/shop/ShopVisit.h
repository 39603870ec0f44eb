#pragma once

#include "features/shop/Shop.h"

namespace glimmora::shop {

/// The books of one visit: its offers, the spots searched, and every fee, reward and bonus. It is a
/// plain value, kept while the player is away at the gold or energy shop.
class ShopVisit {
public:
    /// What a keeper gives only once.
    enum Bonus { FOUND_ALL, BOUGHT_ALL };

    ShopVisit(Shop shop, const Offers& offers);

    const Shop& shop() const { return _shop; }
    const ItemData* offer(Slot slot) const { return _offers[slot]; }
    /// True from the moment its search begins, and from the start for a slot without an offer.
    bool isOpen(Slot slot) const { return _open[slot]; }
    bool isSearching() const { return _isSearching; }
    bool isSearchComplete() const;

    /// For a slot that the shop has no spot for: it counts as searched.
    void skip(Slot slot) { _open[slot] = true; }
    /// Records the find; nothing is paid until `endSearch`.
    void beginSearch(Slot slot);
    /// Takes the fee and pays the reward, and the day's gift when that was the last spot.
    void endSearch();

    /// Whether the bonus was earned in this visit and the player has yet to hear of it.
    bool isDue(Bonus bonus) const;
    /// Pays a due bonus, unless `secureBonuses` has, and makes it due no more.
    void award(Bonus bonus);
    /// Pays the due bonuses ahead of their popups; true when that paid anything. A save holds no record
    /// of them, so one that is not paid by the time the finds are saved would be lost.
    bool secureBonuses();
    /// Closes the books on leaving: a running search ends at once, and due bonuses are paid.
    void settle();

    /// The visit as it stands once it is settled, for coming back to.
    ShopVisit kept() const;

private:
    struct BonusState {
        bool paid = false;
        bool announced = false;
    };

    bool isEarned(Bonus bonus) const;
    void forgetEarnedBonuses();
    bool pay(Bonus bonus);

    Shop _shop;
    Offers _offers;
    std::array<bool, SLOTS.size()> _open{};
    bool _isSearching = false;
    std::array<BonusState, 2> _bonuses;
};

}  // namespace glimmora::shop
