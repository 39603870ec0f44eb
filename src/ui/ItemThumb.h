#pragma once

#include <span>

#include "engine/DisplayObject.h"
#include "model/ItemData.h"

namespace glimmora {

/// Adds one of an item's parts, named after its file. Null for an empty path or a file that cannot be read.
DisplayObject* addItemPart(DisplayObject& parent, const std::string& path);

/// One item on its own: hair, clothing and faces are built from their parts, the rest show their picture.
/// It is complete once constructed, and blank where a file is missing.
class ItemThumb final : public DisplayObject {
public:
    /// The window of hair, shoes and accessories.
    static constexpr Rect SMALL_WINDOW{-90, -90, 180, 180};
    /// Clothing keeps the avatar's origin, so its middle lies 110 below it.
    static constexpr Rect CLOTHING_WINDOW{-100, -20, 200, 260};

    explicit ItemThumb(const ItemData& item);

    /// Decodes the pictures of those that show one on all cores, before their thumbnails are made one by one.
    static void prepare(std::span<const ItemData* const> items);

    /// Scales and centres its window inside `frame`, in its parent's coordinates.
    void fitInto(const Rect& frame);
};

}  // namespace glimmora
