/*
 * Takes a spot from an empty view to its card: search runs the loader, and reveal then swaps it
 * for the card. Ownership is read anew at each reveal, so calling it again after a purchase
 * updates the card. The item is held by reference and has to outlive the view.
 */
#include "features/shop/PreviewSmall.h"

#include "features/shop/Shop.h"
#include "ui/Gem.h"
#include "ui/ItemThumb.h"
#include "util/StringUtil.h"

namespace glimmora::shop {
namespace {

constexpr auto SEARCH_TIME = 2s;
constexpr double BAR_END = -48;
/// Both amounts drift up to here: the fee as it fades, the reward as it appears.
constexpr double AMOUNT_END = -76;

constexpr Rect THUMB_WINDOW{-47, -47, 94, 94};
constexpr double SCALE_SMALL = 0.6;
constexpr double SCALE_CLOTHING = 0.5;
constexpr double CLOTHING_Y0 = -35;

}  // namespace

PreviewSmall::PreviewSmall(const ItemData& item, Action onTry) : View("shop/preview"), _item(item) {
    _card.visible = _loader.visible = false;
    GemUtil::show(_card.child("gemMC"), item.packageID);
    button("card.buttonTry", SILENT, std::move(onTry));

    Clip& window = _card.child("containerMC");
    // Cuts the thumb to a square of 94 centred on the container's origin, whatever its scale.
    window.clipRect = THUMB_WINDOW;
    const bool isClothing = item.category == ItemConstant::CLOTHING;
    auto& thumb = window.add<ItemThumb>(item);
    thumb.setScale(isClothing ? SCALE_CLOTHING : SCALE_SMALL);
    thumb.y = isClothing ? CLOTHING_Y0 : 0;
}

void PreviewSmall::search(int fee, int reward, Action onFound) {
    _loader.visible = true;
    _loader.child("barMC").tween(SEARCH_TIME, Ease::LINEAR).x(BAR_END);

    _loader.text("feeMC.textField").setText("-" + StringUtil::setNotation(fee));
    _loader.child("feeMC").tween(0.5s, Ease::SINE_OUT).alpha(0).y(AMOUNT_END).delay(0.8s);

    _loader.text("rewardMC.textField").setText("+" + StringUtil::setNotation(reward));
    Clip& gain = _loader.child("rewardMC");
    gain.alpha = 0;
    // The fee fades from 0.8 to 1.3 seconds and the reward comes in from 1.5 to 2, so the two do
    // not overlap and the reward settles as the bar fills.
    gain.tween(0.5s, Ease::SINE_OUT).alpha(1).y(AMOUNT_END).delay(1.5s);

    // The callback is moved into the timer because it has to outlast this call. It runs last, when
    // the card is already showing.
    after(SEARCH_TIME, [this, onFound = std::move(onFound)] {
        playFX(FXConstant::POPUP);
        reveal();
        _card.gotoAndPlay("appear");
        onFound();
    });
}

void PreviewSmall::reveal() {
    _loader.visible = false;
    _card.visible = true;
    _card.child("buttonTry").visible = !isOwned(_item);
    _card.child("ownedMC").visible = isOwned(_item);
}

}  // namespace glimmora::shop
