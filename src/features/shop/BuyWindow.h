#pragma once

#include "features/shop/Shop.h"
#include "model/TarotTable.h"
#include "ui/AvatarStage.h"
#include "ui/Gem.h"
#include "ui/View.h"

namespace glimmora::shop {

/// The fitting room: shows an item on the avatar and sells it. Buying does not change what she wears.
class BuyWindow final : public View {
public:
    explicit BuyWindow(const Art& art);

    void open(Slot slot, const ItemData& item);
    void close();

    /// The item is paid for, owned and saved.
    Signal<Slot> bought;
    Signal<> closed;

private:
    void tryOn(const ItemData& item);
    void showSets(const ItemData& item);
    void showCharm(const ItemData& item);
    void showPrice(const ItemData& item);
    /// False, after saying so, when she is short of the item's currency.
    bool pay();
    void buy();

    AvatarStage& _figure = child("figure").add<AvatarStage>();
    GemBoard& _gemBoard = child("gemBoard").add<GemBoard>();
    Clip& _price = child("priceMC");
    const double _priceY = _price.y;
    const double _discountFactor = TarotTable::getSale(TarotTable::SHOP, player().tarot());

    Slot _slot = HAIR;
    /// What the figure has on instead of the player's own; it stays on while the window is closed.
    const ItemData* _item = nullptr;
};

}  // namespace glimmora::shop
