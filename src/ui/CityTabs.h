#pragma once

#include "engine/Clip.h"

namespace glimmora {

/// Lights one city's tab and emblem on a list page, whose art names them "tab0", "icon0" and so on.
void showCityTab(Clip& page, int city);

}  // namespace glimmora
