#pragma once

#include "features/shop/Shop.h"
#include "ui/View.h"

namespace glimmora::shop {

/// Base of the list's rows and of the popups, whose art gives the same names to a keeper's parts.
class KeeperView : public View {
public:
    using View::View;

protected:
    /// Her picture, and her city and the shop's name where the art has a place for them.
    void showKeeper(const Shop& shop);
    /// Fills the gauges of finds and purchases, and crowns those that are full.
    void showGauges(const Shop& shop);
    /// The count, kept within the total, then the separator and the total.
    static std::string cappedCount(Progress progress, const std::string& separator);
};

}  // namespace glimmora::shop
