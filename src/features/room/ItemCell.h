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
    struct Pose {
        double x;
        double scale;
    };
    /// Has it drawn ahead, in front or not, as it will show on a move between two poses under its present parents:
    /// on its way, as the move's first frame takes it, and once it rests. It must be still, and is left as it was.
    void drawAheadMoving(Pose from, Pose to, bool front);

private:
    void build();

    const ItemData& _item;
};

}  // namespace glimmora::room
