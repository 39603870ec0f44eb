#pragma once

#include <unordered_map>

#include "engine/DisplayObject.h"
#include "engine/Graphic.h"

namespace glimmora {

/// What one frame draws, in device pixels: the display tree without whatever is hidden or out of view.
struct DrawItem {
    /// All the pixels it may touch.
    Rect area;
    /// From the object's coordinates to the device.
    Matrix matrix;
    /// How much that will magnify once the running tweens have ended.
    Point restingScale;
    double alpha = 1;
    /// With the blur in pixels.
    Effects effects;
    std::optional<Rect> clipRect;
    std::uint64_t graphicId = 0;
    std::shared_ptr<const Raster> raster;
    std::vector<DrawItem> children;
    std::vector<DrawItem> masks;
};

/// One thing drawn, boiled down to a number that changes whenever its pixels may.
struct Footprint {
    std::uint64_t hash;
    Rect area;
};

/// Turns the display tree into draw items, frame after frame.
class DrawListBuilder {
public:
    /// The content of `root` through `matrix`, as far as it shows within `view`. Its rasters are ready.
    DrawItem build(const DisplayObject& root, const Matrix& matrix, const Rect& view);
    /// Has the rasters drawn ahead that `object` will need when it shows as it stands, at its place under its
    /// parents through `matrix` and within `view`, though it is hidden. Whatever is not at its resting scale is taken
    /// to be on its way there, as a frame takes what it has not shown before.
    void drawAhead(const DisplayObject& object, const Matrix& matrix, const Rect& view);
    /// The last list drew something as being scaled, which once it has held still is drawn from a sharper raster.
    bool isSettling() const;

private:
    struct Scaling {
        Point scale;
        /// Until this time on the game's clock it counts as moving.
        Duration settlesAt{};
    };

    bool isMoving(const DisplayObject& object, const DrawItem& item);
    bool addContent(DrawItem& item, const DisplayObject& object, Rect view);
    std::optional<DrawItem> itemFor(const DisplayObject& object, const DrawItem& outer, const Rect& view);
    void addGraphic(DrawItem& item, const DisplayObject& object, const Rect& view);

    double _displayScale = 1;
    /// Rasters are asked for ahead, and nothing is recorded for the frames.
    bool _ahead = false;
    Duration _builtAt{};
    /// When the last of the objects being scaled counts as settled.
    Duration _settled{};
    /// How each object was last drawn, to tell which ones are being scaled.
    std::unordered_map<const DisplayObject*, Scaling> _scales;
    std::unordered_map<const DisplayObject*, Scaling> _lastScales;
};

/// Paints an item, as far as it lies within `region`.
void paint(const DrawItem& item, const Canvas& canvas, const Rect& region);

/// From bottom to top.
std::vector<Footprint> footprintsOf(const DrawItem& item);

}  // namespace glimmora
