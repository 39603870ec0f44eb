/*
 * Copies one shop's keeper and progress into named parts of the art, of which only the city and
 * name parts may be absent.
 */
#include "features/shop/KeeperView.h"

#include <algorithm>

#include "ui/Gauge.h"

namespace glimmora::shop {
namespace {

constexpr auto FILL_TIME = 300ms;

}  // namespace

void KeeperView::showKeeper(const Shop& shop) {
    const Art keeper("shop/keepers/" + std::to_string(shop.config.avatarID));
    if (keeper.exists()) child("avatarMC").add<Clip>(keeper);
    // Frames count from 1, cities and shops from 0: shop 2 of city 1 shows frames 2 and 6.
    if (has("bgMC")) child("bgMC").gotoAndStop(shop.city + 1);
    if (has("nameMC")) child("nameMC").gotoAndStop(shop.getSearchedID() + 1);
}

void KeeperView::showGauges(const Shop& shop) {
    const auto show = [this](const char* gauge, const char* mark, Progress progress) {
        child<Gauge>(gauge).tweenTo(progress.share(), FILL_TIME);
        // An empty list without finds has a share of 0, so it gets no mark.
        child(mark).visible = progress.share() >= 1;
    };
    show("gaugeSearch", "searchAllMC", shop.found());
    show("gaugeBuy", "buyAllMC", shop.owned());
}

std::string KeeperView::cappedCount(Progress progress, const std::string& separator) {
    return std::to_string(std::min(progress.count, progress.total)) + separator + std::to_string(progress.total);
}

}  // namespace glimmora::shop
