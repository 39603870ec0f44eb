/*
 * Sizes the pixel surface for a graphic and maps the graphic's own coordinates onto it when a part
 * is drawn.
 */
#include "engine/Graphic.h"

#include <algorithm>

namespace glimmora {

Raster Graphic::blankRaster(Point scale) const {
    // Beyond this, a hugely magnified graphic is drawn coarser rather than exhausting memory.
    constexpr double LONGEST_SIDE = 8192;
    const Rect ink = inkBounds();
    // Each axis is capped by itself: ink 10000 wide at scale 2 drops to 0.8192. The raster keeps
    // the reduced scale, which `fill` must use.
    scale = {std::min(scale.x, LONGEST_SIDE / std::max(ink.width, 1.0)),
             std::min(scale.y, LONGEST_SIDE / std::max(ink.height, 1.0))};

    const Rect area = (Matrix::scaling(scale.x, scale.y) * ink).roundedOut();
    return {Surface(static_cast<int>(area.width), static_cast<int>(area.height)), scale, {area.x, area.y}};
}

double Graphic::cost(const Raster&, const Rect& part) const {
    return part.width * part.height;
}

void Graphic::fill(const Raster& raster, const Rect& part) const {
    const Canvas canvas(raster.surface, part);
    // Subtracting the offset puts the ink's top left pixel at the surface's origin, even when the
    // ink starts at negative coordinates.
    canvas.transform({raster.scale.x, 0, 0, raster.scale.y, -raster.offset.x, -raster.offset.y});
    draw(canvas);
}

}  // namespace glimmora
