/*
 * Builds a tab for each city and, when one is chosen, replaces the rows with one for each of its
 * keepers. A row loads its own shop, shows the progress in it, and hands that same shop to the
 * shop page when the player enters. Going back clears the day's shop record before changing to the
 * mission page.
 */
#include "features/shop/ShopListPage.h"

#include "features/shop/KeeperView.h"
#include "features/shop/ShopPage.h"
#include "model/Cities.h"
#include "ui/CityTabs.h"
#include "ui/Entrances.h"

namespace glimmora::shop {
namespace {

/// One shop of the list: its keeper, her goods, the player's progress, and a Go button or a lock.
class ListBar final : public KeeperView {
public:
    /// Without a shop the row stays blank.
    explicit ListBar(const std::optional<Shop>& shop) : KeeperView("shop/row") {
        if (shop) {
            fill(*shop);
        } else {
            // Without a shop the card stays as a backdrop, and the Go button is hidden without
            // ever getting an action.
            for (const auto& part : children()) part->visible = part->name == "card";
        }
    }

private:
    /// In the order of `ShopConfigItem::KINDS`.
    static constexpr std::array ICONS{"hairMC", "clothingMC", "shoesMC", "bagMC", "neckMC", "eyesMC"};

    void fill(const Shop& shop) {
        showKeeper(shop);
        showGauges(shop);
        for (std::size_t i = 0; i < ICONS.size(); ++i) {
            child(ICONS[i]).visible = shop.config.offers(ShopConfigItem::KINDS[i]);
        }
        text("levelField").setText("Level " + std::to_string(shop.config.limit));
        text("searchField").setText(cappedCount(shop.found(), "/") + " FOUND");
        text("buyField").setText(cappedCount(shop.owned(), "/") + " BOUGHT");

        // The button and the lock exclude each other, so a shop that getOpenShopToday reports
        // shows the lock even at a sufficient level. Reaching the limit exactly is enough.
        const bool isLive = player().level() >= shop.config.limit && !player().getOpenShopToday(shop.city, shop.id);
        // The shop is captured by value because it is a temporary of select, gone long before the
        // button is pressed.
        const auto enter = [this, shop] { changePage(Constant::SHOP, ShopPage::infoFor(shop)); };
        button("buttonGo", SILENT, enter).visible = isLive;
        child("lockerMC").visible = !isLive;
    }
};

}  // namespace

ShopListPage::ShopListPage() : AbstractPage("shop/list") {
    text("textField").setText(texts().SHOP_LIST());
    for (int city = 0; city < ConfigConstant::TOTAL_CITY; ++city) {
        const auto choose = [this, city] { select(city); };
        Clip& tab = button("tab" + std::to_string(city), SILENT, choose);
        tab.text("nameField").setText(getCityName(city));
    }

    const auto endTrip = [this] {
        player().resetShopRecordToday();
        changePage(Constant::MISSION);
    };
    button("buttonPrev", SILENT, endTrip);
}

void ShopListPage::initialize(const Info& info) {
    select(info.whole("city"));
}

void ShopListPage::select(int city) {
    // Stores the new city and compares the old one in a single step, so choosing the current tab
    // again neither reloads nor fades the rows. The member starts empty, which lets the first call
    // through even for city 0.
    if (std::exchange(_city, city) == city) return;
    showCityTab(*this, city);

    _rows.removeChildren();
    for (int id = 0; id < ShopConfigTable::getInstance().getTotal(city); ++id) {
        auto& row = _rows.add<ListBar>(Shop::load(city, id));
        row.name = "row" + std::to_string(id);
        row.y = id * GAP;
        // Rows come in one after another: row 2 sits at 210 and fades from 200 to 500
        // milliseconds.
        fadeIn(row, 300ms).delay(id * 100ms);
    }
}

}  // namespace glimmora::shop
