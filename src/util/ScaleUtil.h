#pragma once

namespace glimmora::ScaleUtil {

struct Fit {
    double width;
    double height;
    double scale;
};

/// The largest size with the proportions of `width` × `height` that fits the box. The side that does
/// not fill the box is rounded; the scale is not.
Fit getSize(double width, double height, double boxWidth, double boxHeight);

}  // namespace glimmora::ScaleUtil
