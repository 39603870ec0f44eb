/*
 * Dresses a figure in the item on offer, shows its price, charm and gems, and takes the payment
 * for it. The open method fills the window for one slot and item; a press on the buy button then
 * goes through pay, and bought is emitted with that slot once the item is added and saved. The
 * discount factor is read once at construction, and the shown price and the charged one both come
 * from it.
 */
#include "features/shop/BuyWindow.h"

#include <cstdlib>

#include "util/Numbers.h"
#include "util/StringUtil.h"

namespace glimmora::shop {
namespace {

using StringUtil::setNotation;

/// The price moves down to make room for the one that is struck out.
constexpr double DISCOUNT_DROP = 10;

}  // namespace

BuyWindow::BuyWindow(const Art& art) : View(art) {
    _figure.initialize(avatar().avatarInfo());
    button("buttonBuy", SILENT, std::bind_front(&BuyWindow::buy, this));
    button("buttonClose", SILENT, std::bind_front(&BuyWindow::close, this));
}

void BuyWindow::open(Slot slot, const ItemData& item) {
    _slot = slot;
    tryOn(item);
    text("nameField").setText(item.name);
    showSets(item);
    showCharm(item);
    showPrice(item);
    child("buttonBuy").visible = !isOwned(item);
    child("ownedMC").visible = isOwned(item);
    visible = true;
}

void BuyWindow::close() {
    visible = false;
    closed.emit();
}

void BuyWindow::tryOn(const ItemData& item) {
    // Moving to another category first puts her own item back in the old one, so a hat tried
    // earlier does not stay on beside new shoes.
    if (_item && _item->category != item.category) {
        _figure.change(avatar().worn(_item->category), _item->category, false);
    }
    _item = &item;
    _figure.change(&item);
}

void BuyWindow::showSets(const ItemData& item) {
    GemUtil::show(child("largeGem"), item.packageID);
    for (int set = 1; set <= GemUtil::TOTAL; ++set) {
        child("gem" + std::to_string(set)).gotoAndStop(set == item.packageID ? "lit" : "unlit");
    }
    _gemBoard.show(avatar().avatarInfo());
    _gemBoard.change(item.packageID, item.category);
}

void BuyWindow::showCharm(const ItemData& item) {
    text("charmMC.priceField").setText("+" + setNotation(item.charm));

    const ItemData* worn = avatar().worn(item.category);
    // With nothing worn in the category the gain counts as 0, and both the amount and the arrow
    // stay away. Against a worn charm of 120, an item of 90 gives -30: the field gets 30 and the
    // arrow shows "less".
    const int gain = worn ? item.charm - worn->charm : 0;
    text("addField").setText(gain == 0 ? "" : setNotation(std::abs(gain)));
    Clip& arrow = child("addMC");
    arrow.visible = gain != 0;
    arrow.gotoAndStop(gain > 0 ? "more" : "less");
}

void BuyWindow::showPrice(const ItemData& item) {
    const bool onSale = _discountFactor != 1;
    // The factor is the share that is paid. At 0.8 the product comes out just under 20, so it is
    // rounded; cutting it off would announce 19% off.
    text("saleField").setText(onSale ? std::to_string(roundToInt((1 - _discountFactor) * 100)) + "% off" : "Price");
    // Counted from the stored starting position, so opening the window again does not add a second
    // drop.
    _price.y = _priceY + (onSale ? DISCOUNT_DROP : 0);
    _price.child("iconMC").gotoAndStop(item.isCashItem() ? "cash" : "gold");
    _price.child("discountMC").visible = onSale;
    _price.text("originalField").setText(onSale ? setNotation(priceOf(item)) : "");
    _price.text("priceField").setText(setNotation(priceOf(item, _discountFactor)));
}

bool BuyWindow::pay() {
    // Needs an item from an earlier open, since _item is null until then.
    const int price = priceOf(*_item, _discountFactor);
    if (_item->isCashItem()) {
        if (player().bill() < price) {
            // Unlike `canAfford`'s, this offer leads nowhere: either answer leaves the window as it is.
            popups().billBank();
            return false;
        }
        player().addBill(-price);
    } else {
        if (!canAfford(PopupManager::GOLD, price)) return false;
        player().addGold(-price);
    }
    return true;
}

void BuyWindow::buy() {
    if (!pay()) return;
    avatar().addOwnedItem(_item->id);
    // The maximum is worked out from the owned items, so the new one has to be in the list by now.
    player().setItemsMaxStamina(avatar().ownedItemsValue().maxStamina);
    player().addStamina(_item->stamina);
    player().save();
    bought.emit(_slot);
}

}  // namespace glimmora::shop
