#pragma once

#include "ui/View.h"

namespace glimmora::shop {

/// What shows above a spot: nothing, then the search bar, then the card of the item found there.
class PreviewSmall final : public View {
public:
    PreviewSmall(const ItemData& item, Action onTry);

    /// Runs the search bar, reveals the item, then calls `onFound`.
    void search(int fee, int reward, Action onFound);
    /// Shows the card as the item stands now: it can be tried on until it is owned.
    void reveal();

private:
    const ItemData& _item;
    Clip& _card = child("card");
    Clip& _loader = child("loader");
};

}  // namespace glimmora::shop
