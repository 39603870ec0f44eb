/*
 * Fills the popups of a shop visit with the shop's progress and amounts, and tells the outside
 * through `closed` when the player is done with one. The gift and purchase popups close on a tap,
 * while the intro has separate buttons for going on and for leaving. Celebrations wait for a short
 * timer after construction.
 */
#include "features/shop/ShopPopups.h"

#include "ui/Celebration.h"
#include "util/StringUtil.h"

namespace glimmora::shop {
namespace {

/// By then the popup has grown to its size.
constexpr auto CELEBRATION_DELAY = 300ms;

}  // namespace

// The handlers sit on the popup itself and `buttonClose` only plays along as a drawing. The
// release is heard anywhere, so a press that slides off the popup still brings the drawing back to
// "base".
void AbstractPopup::closeOnAnyTap() {
    Clip& drawn = child("buttonClose");
    onPress([&drawn] { drawn.gotoAndStop("press"); });
    onReleaseAnywhere([&drawn] { drawn.gotoAndStop("base"); });
    onClick([this] { closed.emit(); });
}

void AbstractPopup::showAmount(std::string_view field, int amount, const std::string& sign) {
    text(field).setText(sign + StringUtil::setNotation(amount));
}

PopupIntro::PopupIntro(const Shop& shop) : AbstractPopup("shop/popup_intro") {
    showKeeper(shop);
    showGauges(shop);
    text("searchField").setText(std::to_string(shop.found().count) + " / " + std::to_string(shop.found().total));
    text("buyField").setText(cappedCount(shop.owned(), " / "));
    showAmount("textField0", shop.config.searchCharm);
    showAmount("textField1", shop.config.searchGold);
    showAmount("textField2", shop.config.buyCharm);
    showAmount("textField3", shop.config.buyBill);

    const auto enter = [this] { closed.emit(); };
    // Leaving changes the page without emitting `closed`, so a listener to `closed` hears only of
    // the button that goes on.
    const auto leave = [this] { changePage(Constant::SHOPLIST); };
    button("buttonEnter", SILENT, enter);
    button("buttonExit", SILENT, leave);
}

PopupSearchToday::PopupSearchToday(const ShopConfigItem& config) : AbstractPopup("shop/popup_today") {
    closeOnAnyTap();
    text("textField").setText(texts().SHOP_SEARCH_TODAY());
    showAmount("charmField", config.todayCharm, "+");
    showAmount("goldField", config.todayGold, "+");
}

PopupBuyItem::PopupBuyItem() : AbstractPopup("shop/popup_bought") {
    closeOnAnyTap();
    text("textField").setText(texts().SHOP_BUY_COMPLETE());
    after(CELEBRATION_DELAY, [this] { child<StarBoom>("starBoom").start(); });
}

PopupComplete::PopupComplete(const Art& art, const Shop& shop, Progress progress, int charm, int money)
    : AbstractPopup(art) {
    closeOnAnyTap();
    showKeeper(shop);
    text("searchField").setText(cappedCount(progress, " / "));
    showAmount("charmField", charm);
    showAmount("moneyField", money);
    after(CELEBRATION_DELAY, [this] { fireFanfares(*this); });
}

}  // namespace glimmora::shop
