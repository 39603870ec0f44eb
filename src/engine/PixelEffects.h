#pragma once

#include "engine/DisplayObject.h"
#include "engine/Surface.h"

namespace glimmora {

/// Changes the surface's pixels as `effects` says. The blur widths are taken as pixels.
void applyEffects(const Surface& surface, const Effects& effects);

}  // namespace glimmora
