#include "engine/Graphic.h"

#include <algorithm>

namespace glimmora {

Raster Graphic::rasterise(Point scale) const {
    // Beyond this, a hugely magnified graphic is drawn coarser rather than exhausting memory.
    constexpr double LONGEST_SIDE = 8192;
    const Rect ink = inkBounds();
    scale = {std::min(scale.x, LONGEST_SIDE / std::max(ink.width, 1.0)),
             std::min(scale.y, LONGEST_SIDE / std::max(ink.height, 1.0))};

    const Matrix magnify = Matrix::scaling(scale.x, scale.y);
    const Rect area = (magnify * ink).roundedOut();
    Raster raster{Surface(static_cast<int>(area.width), static_cast<int>(area.height)), scale, {area.x, area.y}};
    const Canvas canvas(raster.surface);
    canvas.transform(Matrix::translation(-area.x, -area.y) * magnify);
    draw(canvas);
    return raster;
}

}  // namespace glimmora
