/*
 * Keeps the accounts of a shop visit and passes their effects on to the player's data. A search
 * goes from `beginSearch`, which records the find, to `endSearch`, which moves the stamina and
 * charm and saves. The one-time bonuses go through `pay`, whether they are announced by `award` or
 * paid early by `secureBonuses`, and the flags in `_bonuses` keep the two from paying twice.
 */
#include "features/shop/ShopVisit.h"

#include <algorithm>
#include <utility>

#include "model/AvatarManager.h"
#include "model/UserInfoManager.h"

namespace glimmora::shop {

ShopVisit::ShopVisit(Shop shop, const Offers& offers) : _shop(std::move(shop)), _offers(offers) {
    for (const Slot slot : SLOTS) _open[slot] = offers[slot] == nullptr;
    forgetEarnedBonuses();
}

bool ShopVisit::isSearchComplete() const {
    return std::ranges::all_of(_open, std::identity{});
}

void ShopVisit::beginSearch(Slot slot) {
    _open[slot] = true;
    _isSearching = true;
    UserInfoManager& player = UserInfoManager::getInstance();
    player.addMissionRecord(ConfigConstant::MISSION_SHOP);
    player.openShop(_shop.city, _shop.id);
    player.openShopToday(_shop.city, _shop.id);
    // The slot must have an offer, since its id is read here without a check.
    AvatarManager::getInstance().searchList().addData(_shop.getSearchedID(), _offers[slot]->id);
}

void ShopVisit::endSearch() {
    // Clearing the flag first makes a second call harmless: the fee is taken once per search,
    // however many callers end it.
    if (!std::exchange(_isSearching, false)) return;
    UserInfoManager& player = UserInfoManager::getInstance();
    player.addStamina(-_shop.config.fee);
    player.addCharm(_shop.config.reward);
    // The slot was opened in `beginSearch`, so the last search already counts here. With a reward
    // of 5 and a `todayCharm` of 50, it brings 55 charm.
    if (isSearchComplete()) {
        player.addCharm(_shop.config.todayCharm);
        player.addGold(_shop.config.todayGold);
    }
    player.save();
}

bool ShopVisit::isDue(Bonus bonus) const {
    return isEarned(bonus) && !_bonuses[bonus].announced;
}

void ShopVisit::award(Bonus bonus) {
    // A visit entered again takes an earned bonus for paid, so it must not be lost.
    if (pay(bonus)) UserInfoManager::getInstance().save();
    _bonuses[bonus].announced = true;
}

bool ShopVisit::secureBonuses() {
    // Both bonuses must be tried. `||` stops at the first true operand, so the result of the first
    // payment is stored and the second call stands on the left.
    const bool paidForFinds = pay(FOUND_ALL);
    return pay(BOUGHT_ALL) || paidForFinds;
}

void ShopVisit::settle() {
    endSearch();
    secureBonuses();
}

ShopVisit ShopVisit::kept() const {
    ShopVisit visit = *this;
    // The copy must not carry a running search, or ending it there would charge a fee that
    // settling the original has already taken.
    visit._isSearching = false;
    visit.forgetEarnedBonuses();
    return visit;
}

bool ShopVisit::isEarned(Bonus bonus) const {
    return (bonus == FOUND_ALL ? _shop.found() : _shop.owned()).isComplete();
}

void ShopVisit::forgetEarnedBonuses() {
    // A bonus already earned is marked both paid and announced, so it is neither given nor shown
    // again. One not yet earned starts with both flags false.
    for (const Bonus bonus : {FOUND_ALL, BOUGHT_ALL}) _bonuses[bonus] = {isEarned(bonus), isEarned(bonus)};
}

bool ShopVisit::pay(Bonus bonus) {
    // The earned check comes first, so a bonus that is not earned yet is not marked as paid and
    // can still be paid later.
    if (!isEarned(bonus) || std::exchange(_bonuses[bonus].paid, true)) return false;
    UserInfoManager& player = UserInfoManager::getInstance();
    if (bonus == FOUND_ALL) {
        player.addCharm(_shop.config.searchCharm);
        player.addGold(_shop.config.searchGold);
    } else {
        player.addCharm(_shop.config.buyCharm);
        player.addBill(_shop.config.buyBill);
    }
    return true;
}

}  // namespace glimmora::shop
