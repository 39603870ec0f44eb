#pragma once

#include <optional>

#include "features/shop/PreviewSmall.h"
#include "features/shop/ShopVisit.h"

namespace glimmora::shop {

/// The inside of a shop, with a spot to search for each offer. The larger shops pan between two floors.
class ShopStage final : public View {
public:
    explicit ShopStage(ShopVisit& visit);

    /// Takes the Try button from the slot's card.
    void markBought(Slot slot) { _previews[slot]->reveal(); }

    /// The search is paid for, and its card shows.
    Signal<> searchEnded;
    Signal<Slot> tryPressed;

private:
    void setUpSpot(Slot slot);
    void setUpPan(const char* buttonName, Point view);
    /// Lets only the spots and cards of the floor in view take a press; none while the floors pan.
    void reachOnly(std::optional<Point> view);
    void search(Slot slot);

    ShopVisit& _visit;
    DisplayObject& _previewLayer = add();
    std::array<Ref<PreviewSmall>, SLOTS.size()> _previews;
};

}  // namespace glimmora::shop
