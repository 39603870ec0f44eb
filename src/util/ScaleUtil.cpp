/*
 * Compares proportions to find the side that fills the box: 200 × 100 in 100 × 100 gives 100 × 50
 * at scale 0.5.
 */
#include "util/ScaleUtil.h"

#include "util/Numbers.h"

namespace glimmora::ScaleUtil {

Fit getSize(double width, double height, double boxWidth, double boxHeight) {
    if (width / height > boxWidth / boxHeight) {
        return {boxWidth, static_cast<double>(roundToInt(height * boxWidth / width)), boxWidth / width};
    }
    return {static_cast<double>(roundToInt(width * boxHeight / height)), boxHeight, boxHeight / height};
}

}  // namespace glimmora::ScaleUtil
