#pragma once

#include "engine/DisplayObject.h"

namespace glimmora {

// The ways in which things come onto the screen. Each shows the object at once.

/// From transparent to opaque.
Tween fadeIn(DisplayObject& object, Duration time, Ease ease = Ease::EXPO_OUT);

/// From a speck to its full size. `popIn` does this at the usual pace.
Tween growIn(DisplayObject& object, Duration time, Ease ease);

}  // namespace glimmora
