#pragma once

#include "engine/Clip.h"

namespace glimmora {

/// Sets the four digit clips of a clock, "mc0" to "mc3". Of a longer number it shows the first two digits.
void showClockFace(Clip& face, int seconds, int hundredths);

}  // namespace glimmora
