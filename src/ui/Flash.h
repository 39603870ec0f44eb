#pragma once

#include "engine/DisplayObject.h"

namespace glimmora {

/// Shows an object all white and lets its colours come back.
inline void flashWhite(DisplayObject& object, Duration time = 0.8s, Ease ease = Ease::LINEAR) {
    object.brightness = 1;
    object.tween(time, ease).brightness(0);
}

}  // namespace glimmora
