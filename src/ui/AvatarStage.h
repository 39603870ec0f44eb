#pragma once

#include <memory>
#include <optional>

#include "engine/Bitmap.h"
#include "model/AvatarInfo.h"

namespace glimmora {

/// A dressed figure, standing around its origin (docs/wardrobe.md). It is dressed by the time a call
/// returns and never takes the pointer. A part whose file is missing is left out.
class AvatarStage final : public DisplayObject {
public:
    /// What the figure may cover.
    static constexpr Rect AREA{-180, -120, 300, 500};

    AvatarStage();

    /// Puts on a whole outfit and makes the figure visible; with `animate` it blurs in.
    void initialize(const AvatarInfo& outfit, bool animate = true);
    /// Exchanges the parts of the item's category, which flash with `animate`. Without an item it
    /// empties `category`, if one is given.
    void change(const ItemData* item, std::optional<ItemConstant::Category> category = {}, bool animate = true);
    /// Undresses down to this skin and hair; with `animate` the whole figure flashes.
    void takeOff(const ItemData* skin, const ItemData* hair, bool animate = true);

    /// Has the parts of `item` drawn ahead on the spare cores, as they would show once it is put on.
    void drawAhead(const ItemData& item);

    /// A still of `AREA`, whatever the figure's scale. Placed at `AREA`'s corner it lies on the figure.
    std::unique_ptr<Bitmap> bmp() const { return Bitmap::capture(*this, AREA); }

private:
    void dress(ItemConstant::Category category, const ItemData* item, bool animate);
};

}  // namespace glimmora
