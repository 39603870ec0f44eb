#pragma once

#include "engine/Clip.h"
#include "model/ItemData.h"

namespace glimmora::room {

/// A card of the wardrobe carousel: an item's thumbnail in a frame, with the gem of its set.
class ItemCell final : public Clip {
public:
    explicit ItemCell(const ItemData& item);

    const ItemData& data() const { return _item; }
    void setFront(bool front) { child("outline").gotoAndStop(front ? "front" : "side"); }
    /// Makes it visible. The thumbnail is built the first time, so a long list opens as fast as a short one.
    void reveal();
    /// Has it drawn ahead as it would rest at `x` and `scale`, in front or not, where it stands now. It must not be
    /// moving.
    void drawAheadAt(double x, double scale, bool front);

private:
    void build();

    const ItemData& _item;
};

}  // namespace glimmora::room
