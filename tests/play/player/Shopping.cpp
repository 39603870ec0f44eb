/*
 * Plays one shopping trip through the game's own screens. goShopping ranks the shops open to the
 * player by what WishList says she wants, passes the sum of the search fees to findEnergy, then
 * visits each chosen shop and searches its planned spots. The plan must come first, as the fees
 * are computed from it. Whether to buy is settled at each find with a new WishList, since an
 * earlier purchase changes what she owns and can spend.
 */
#include <algorithm>

#include "features/shop/Shop.h"
#include "harness/Moves.h"
#include "play/player/Errands.h"

namespace glimmora::play {
namespace {

using shop::Shop;

constexpr int MOST_SHOPS_A_DAY = 3;
/// By `shop::Slot`.
constexpr std::array SPOT_KINDS{ItemConstant::HAIR, ItemConstant::CLOTHING, ItemConstant::CLOTHING, ItemConstant::SHOES,
                                ItemConstant::EYES, ItemConstant::NECK,     ItemConstant::BAG};

/// A shop, and the spots that she means to search there.
struct Call {
    Shop shop;
    std::vector<shop::Slot> spots;
    /// How many wishes she can expect to find, and 1 more for a shop that she has never seen.
    double promise = 0;
};

// Each spot adds the share of its stock that she wants: 1 of 4 hair items and 2 of 8 shoes make
// 0.5, or 1.5 in a shop she has never seen.
Call planCall(const Shop& shop, const WishList& wishes) {
    Call call{shop, {}, Playtest::player().getOpenShop(shop.city, shop.id) ? 0.0 : 1.0};
    std::optional<shop::Slot> anySpot;
    for (const shop::Slot spot : shop::SLOTS) {
        const ItemArray stock = shop.stockOf(SPOT_KINDS.at(spot));
        // An empty stock must be skipped before its size becomes the divisor below.
        if (stock.empty() || (spot == shop::CLOTHING1 && !shop.isFlagship())) continue;
        anySpot = spot;
        const auto wanted = std::ranges::count_if(stock, [&](const ItemData* item) { return wishes.wants(*item); });
        if (wanted > 0) call.spots.push_back(spot);
        call.promise += static_cast<double>(wanted) / static_cast<double>(stock.size());
    }
    // With no wish to fulfil, the last usable spot is searched, so that a call has at least one. A
    // shop without a usable spot makes value() throw.
    if (call.spots.empty()) call.spots = {anySpot.value()};
    return call;
}

/// The most promising of the open shops; with nothing to hope for, the cheapest, for the mission's sake.
std::vector<Call> planTrip() {
    const WishList wishes;
    std::vector<Call> calls;
    for (int number = 0; number < ConfigConstant::TOTAL_SHOP; ++number) {
        const Shop shop = Shop::load(number / shop::ShopConstant::UNIT, number % shop::ShopConstant::UNIT).value();
        if (shop.config.limit <= Playtest::player().level()) calls.push_back(planCall(shop, wishes));
    }
    // Stable, so equal promises keep the order of the shop numbers. Promises of 1.5, 0.2, 0 and 0
    // come down to the first two; a lone shop stays even at 0.
    std::ranges::stable_sort(calls, std::greater{}, &Call::promise);
    while (std::ssize(calls) > MOST_SHOPS_A_DAY || (calls.size() > 1 && calls.back().promise == 0)) calls.pop_back();
    return calls;
}

/// One popup may lead to another, after a pause.
void closePopups(Playtest& game) {
    while (Playtest::isShown("shopPopup")) game.press("shopPopup", 600ms);
}

void searchAndBuy(Playtest& game, const Shop& shop, shop::Slot slot) {
    const std::string spot = moves::SPOTS.at(slot);
    if (!Playtest::canTap("button" + spot)) moves::changeFloor(game);
    game.press("button" + spot, moves::SEARCH_TIME);
    closePopups(game);

    const std::string tryOn = "preview" + spot + ".card.buttonTry";
    if (!Playtest::isShown(tryOn)) return;
    game.press(tryOn);
    const ItemArray stock = shop.stockOf(SPOT_KINDS.at(slot));
    // The window gives just a name, which must occur in the stock of the spot searched.
    const ItemData& found = **std::ranges::find(stock, Playtest::textOf("buyWindow.nameField"), &ItemData::name);
    game.press(WishList().wants(found) ? "buyWindow.buttonBuy" : "buyWindow.buttonClose");
    closePopups(game);
}

void visit(Playtest& game, const Call& call) {
    game.press("tab" + std::to_string(call.shop.city));
    game.press("row" + std::to_string(call.shop.id) + ".buttonGo");
    if (Playtest::isShown("buttonEnter")) game.press("buttonEnter");
    for (const shop::Slot spot : call.spots) {
        // The fee is due for each search, so stamina is compared again before every spot.
        if (Playtest::player().stamina() >= call.shop.config.fee) searchAndBuy(game, call.shop, spot);
    }
    game.press("buttonNext");
}

}  // namespace

void goShopping(Playtest& game) {
    const auto calls = planTrip();
    int fees = 0;
    for (const Call& call : calls) fees += call.shop.config.fee * static_cast<int>(call.spots.size());
    findEnergy(game, fees);

    game.press("panelMC.button1");
    game.press("buttonNext");
    for (const Call& call : calls) visit(game, call);
    game.press("buttonPrev");
}

}  // namespace glimmora::play
