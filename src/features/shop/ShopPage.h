#pragma once

#include <optional>

#include "features/shop/BuyWindow.h"
#include "features/shop/ShopPopups.h"
#include "features/shop/ShopVisit.h"
#include "ui/AbstractPage.h"

namespace glimmora::shop {

/// One visit to the shop that the info's "city" and "id" name: its scene, the buy window above that, and
/// one popup at a time above both.
class ShopPage final : public AbstractPage {
public:
    /// Opens a new visit to a shop that is loaded already.
    static Info infoFor(const Shop& shop);

    ShopPage() : AbstractPage("shop/page") {}

    void initialize(const Info& info) override;
    Info proxy() const override;
    void pause() override;
    void clear() override;

private:
    /// Between the day's gift and the one for finding everything.
    static constexpr auto FOUND_ALL_DELAY = 500ms;

    const Shop& shop() const { return _visit->shop(); }

    void setUpScene();
    void searchEnded();
    void awardFoundAll();
    void openPopup(std::unique_ptr<AbstractPopup> popup);
    void closePopup();

    BuyWindow& _buyWindow = child<BuyWindow>("buyWindow");
    Clip& _shield = child("shield");
    Clip& _popupShield = child("popupShield");
    Clip& _popupLayer = child("popupLayer");
    std::optional<ShopVisit> _visit;
};

}  // namespace glimmora::shop
