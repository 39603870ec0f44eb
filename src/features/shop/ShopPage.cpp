/*
 * Runs one visit to a shop and decides which popup or bonus comes next. A visit is either restored
 * or newly started in initialize, and setUpScene then connects the stage and the buy window to it.
 * A finished search or a purchase opens a popup, and closing a popup looks for bonuses that are
 * due, so gifts come one at a time. The proxy method hands the visit on, and clear settles it.
 */
#include "features/shop/ShopPage.h"

#include "features/shop/ShopStage.h"
#include "model/Cities.h"

namespace glimmora::shop {
namespace {

constexpr auto NEW_VISIT = "shop";
constexpr auto KEPT_VISIT = "saved";

const char* musicOf(int city) {
    using namespace FXConstant;
    constexpr std::array<const char*, ConfigConstant::TOTAL_CITY> TRACKS{BGM_SHOP1, BGM_SHOP2, BGM_SHOP3, BGM_SHOP4,
                                                                         BGM_SHOP5};
    return TRACKS[isCity(city) ? city : ConfigConstant::TOKYO];
}

std::optional<Shop> shopOf(const Info& info) {
    // A shop passed along by infoFor spares a second reading of its list.
    if (const auto* loaded = info.object<Shop>(NEW_VISIT)) return *loaded;
    return Shop::load(info.whole("city"), info.whole("id"));
}

}  // namespace

Info ShopPage::infoFor(const Shop& shop) {
    return Info().setObject(NEW_VISIT, shop);
}

void ShopPage::initialize(const Info& info) {
    if (const auto* kept = info.object<ShopVisit>(KEPT_VISIT)) {
        _visit = *kept;
    } else if (const auto entered = shopOf(info)) {
        // Offers are drawn only for a new visit; a kept one is taken over as it stands, without
        // the introduction.
        _visit.emplace(*entered, entered->drawOffers());
        const bool isDone = shop().found().isComplete() && shop().owned().isComplete();
        if (!isDone) openPopup(std::make_unique<PopupIntro>(shop()));
    } else {
        popups().open(texts().TITLE_ERROR(), texts().NODATA());
        // Leaves before the scene is set up and with _visit still empty, which is why proxy, pause
        // and clear test it first.
        return changePage(Constant::SHOPLIST, {{"city", info.whole("city")}});
    }
    setUpScene();
    playFX(FXConstant::SHOP_IN);
    sounds().playBGM(musicOf(shop().city));
}

Info ShopPage::proxy() const {
    return _visit ? Info().setObject(KEPT_VISIT, _visit->kept()) : Info();
}

void ShopPage::pause() {
    // A paused game may never be woken again. The finds are saved too, or they would earn the bonus anew.
    if (!_visit || !_visit->secureBonuses()) return;
    player().save();
}

void ShopPage::clear() {
    if (_visit) _visit->settle();
}

void ShopPage::setUpScene() {
    auto& scene = child("scene").add<ShopStage>(*_visit);
    scene.searchEnded.connect(*this, [this] { searchEnded(); });
    scene.tryPressed.connect(*this, [this](Slot slot) {
        playFX(FXConstant::POPUP);
        // The offer is dereferenced, so the stage may send tryPressed only for a slot that holds
        // an item.
        _buyWindow.open(slot, *_visit->offer(slot));
        _shield.visible = true;
    });

    _buyWindow.closed.connect(*this, [this] { _shield.visible = false; });
    // The handler keeps a reference to the scene, so it is connected on the scene's behalf and not
    // the page's.
    _buyWindow.bought.connect(scene, [this, &scene](Slot slot) {
        playFX(FXConstant::SHOP_DELIVERY);
        scene.markBought(slot);
        // Closing emits closed, which lifts the window's shield before the popup raises its own.
        _buyWindow.close();
        openPopup(std::make_unique<PopupBuyItem>());
    });

    const auto leave = [this] { changePage(Constant::SHOPLIST, {{"city", shop().city}}); };
    button("buttonNext", FXConstant::SHOP_OUT, leave);
}

void ShopPage::searchEnded() {
    // The day's gift goes first when every spot has been searched; a bonus for finding everything
    // then waits until closePopup.
    if (!_visit->isSearchComplete()) return awardFoundAll();
    playFX(FXConstant::SHOP_SHOPAHOLIC);
    openPopup(std::make_unique<PopupSearchToday>(shop().config));
}

void ShopPage::awardFoundAll() {
    // Tested here as well because the call may come from a timer, and a new search may have begun
    // meanwhile. That search tries again when it ends.
    if (_visit->isSearching() || !_visit->isDue(ShopVisit::FOUND_ALL)) return;
    playFX(FXConstant::HURRAH);
    _visit->award(ShopVisit::FOUND_ALL);
    openPopup(std::make_unique<PopupSearchComplete>(shop()));
}

void ShopPage::openPopup(std::unique_ptr<AbstractPopup> popup) {
    // Replacing a popup this way does not go through closePopup, so the bonus check is left to the
    // popup that takes its place.
    _popupLayer.removeChildren();
    _popupShield.visible = true;
    popup->name = "shopPopup";
    popup->closed.connect(*this, [this] { closePopup(); });
    popIn(_popupLayer.adopt(std::move(popup)));
}

void ShopPage::closePopup() {
    sounds().stopFX();
    _popupLayer.removeChildren();
    _popupShield.visible = false;

    // Any popup may have replaced the one that a bonus was waiting behind.
    if (_visit->isDue(ShopVisit::BOUGHT_ALL)) {
        // When both bonuses are due this one goes first, and closing its popup comes back here for
        // the other.
        playFX(FXConstant::HURRAH);
        _visit->award(ShopVisit::BOUGHT_ALL);
        openPopup(std::make_unique<PopupBuyComplete>(shop()));
    } else if (_visit->isDue(ShopVisit::FOUND_ALL)) {
        after(FOUND_ALL_DELAY, [this] { awardFoundAll(); });
    }
}

}  // namespace glimmora::shop
