/*
 * Joins a keeper's configuration with her item list, draws what a visit offers, and measures the
 * player's progress. Finds and purchases are not stored in the Shop: found and owned ask the
 * AvatarManager at each call, so a copied Shop still reports the current counts. Loading gives
 * either a whole Shop or nothing.
 */
#include "features/shop/Shop.h"

#include <algorithm>

#include "model/AvatarManager.h"
#include "model/Cities.h"
#include "util/ArrayUtil.h"
#include "util/Numbers.h"

namespace glimmora::shop {
namespace {

std::string listFile(int city, int id) {
    constexpr std::array CITIES{"Tokyo", "Paris", "Seoul", "Milano", "Newyork"};
    // An unknown city reads Tokyo's lists. Files count from 1, so city 1 with id 0 reads
    // shop_list_Paris1.xml.
    const std::string name = CITIES[isCity(city) ? city : ConfigConstant::TOKYO];
    return ConfigConstant::ITEM_DATA + ("shop_list_" + name) + std::to_string(id + 1) + ".xml";
}

}  // namespace

std::optional<Shop> Shop::load(int city, int id) {
    const ShopConfigItem* config = ShopConfigTable::getInstance().getItem(city, id);
    if (!config) return std::nullopt;
    const AvatarManager& avatar = AvatarManager::getInstance();
    auto list = ItemList::load(listFile(city, id), avatar.ownedList(), avatar.itemTable());
    if (!list) return std::nullopt;
    return Shop{city, id, *config, std::move(*list)};
}

Progress Shop::found() const {
    return {AvatarManager::getInstance().searchList().total(getSearchedID()), list.total()};
}

Progress Shop::owned() const {
    return {list.ownedAmount(AvatarManager::getInstance().ownedList()), list.total()};
}

ItemArray Shop::stockOf(ItemConstant::Category kind) const {
    ItemArray stock = list.getAllList(kind);
    // Items filed under this kind but carrying another category are dropped, which keeps each slot
    // to its own category.
    std::erase_if(stock, [kind](const ItemData* item) { return item->category != kind; });
    return stock;
}

Offers Shop::drawOffers() const {
    Offers offers{};
    const auto deal = [&](ItemConstant::Category kind, std::vector<Slot> slots) {
        if (!config.offers(kind)) return;
        const ItemArray stock = ArrayUtil::randomArray(stockOf(kind));
        // Stops at the shorter of the two, and unfilled slots keep their null. A flagship with a
        // single outfit in stock fills CLOTHING0 and leaves CLOTHING1 empty.
        for (std::size_t i = 0; i < std::min(slots.size(), stock.size()); ++i) offers[slots[i]] = stock[i];
    };
    deal(ItemConstant::HAIR, {HAIR});
    deal(ItemConstant::CLOTHING, isFlagship() ? std::vector{CLOTHING0, CLOTHING1} : std::vector{CLOTHING0});
    deal(ItemConstant::SHOES, {SHOES});
    deal(ItemConstant::EYES, {EYES});
    deal(ItemConstant::NECK, {NECK});
    deal(ItemConstant::BAG, {BAG});
    return offers;
}

bool isOwned(const ItemData& item) {
    return AvatarManager::getInstance().ownedList().getOwned(item.id) > 0;
}

int priceOf(const ItemData& item, double discountFactor) {
    return floorToInt((item.isCashItem() ? item.bill : item.price) * discountFactor);
}

}  // namespace glimmora::shop
