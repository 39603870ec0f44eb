#pragma once

#include "engine/DisplayObject.h"
#include "engine/Surface.h"

namespace glimmora {

/// Changes the surface's pixels as `effects` says. The blur widths are taken as pixels.
void applyEffects(const Surface& surface, const Effects& effects);

/// `source` carried by `matrix` (from its pixels to the target's) onto the whole pixels of `area`, with the same
/// bilinear filter as cairo's; outside the source is transparent. Turned pictures take this way, which is several times
/// quicker than the general one.
Surface resampled(const Surface& source, const Matrix& matrix, const Rect& area);

}  // namespace glimmora
