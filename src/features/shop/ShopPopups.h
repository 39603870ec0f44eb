#pragma once

#include "features/shop/KeeperView.h"

namespace glimmora::shop {

/// A popup of the shop visit. It only shows what it is given; the page pays the gifts.
class AbstractPopup : public KeeperView {
public:
    using KeeperView::KeeperView;

    Signal<> closed;

protected:
    /// Makes the whole popup a part of its `buttonClose`.
    void closeOnAnyTap();
    void showAmount(std::string_view field, int amount, const std::string& sign = "");
};

/// Greets a visit with the player's progress and the gifts for completing the shop.
struct PopupIntro final : AbstractPopup {
    explicit PopupIntro(const Shop& shop);
};

/// Every spot of this visit has been searched.
struct PopupSearchToday final : AbstractPopup {
    explicit PopupSearchToday(const ShopConfigItem& config);
};

/// Follows every purchase.
struct PopupBuyItem final : AbstractPopup {
    PopupBuyItem();
};

/// The keeper hands over a one-time gift, with a fanfare.
class PopupComplete : public AbstractPopup {
protected:
    PopupComplete(const Art& art, const Shop& shop, Progress progress, int charm, int money);
};

/// The last of the shop's items has been found.
struct PopupSearchComplete final : PopupComplete {
    explicit PopupSearchComplete(const Shop& shop)
        : PopupComplete("shop/popup_all_found", shop, shop.found(), shop.config.searchCharm, shop.config.searchGold) {}
};

/// The last of the shop's items has been bought.
struct PopupBuyComplete final : PopupComplete {
    explicit PopupBuyComplete(const Shop& shop)
        : PopupComplete("shop/popup_all_owned", shop, shop.owned(), shop.config.buyCharm, shop.config.buyBill) {}
};

}  // namespace glimmora::shop
