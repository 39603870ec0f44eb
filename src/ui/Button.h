#pragma once

#include "engine/Clip.h"
#include "ui/FXConstant.h"

namespace glimmora {

/// For a button that makes no sound.
inline constexpr char SILENT[] = "";

/// Makes a clip a button: it looks pressed while it is held, and a click plays `sound` and runs `action`.
Clip& makeButton(Clip& clip, std::string_view sound, Action action);
inline Clip& makeButton(Clip& clip, Action action) {
    return makeButton(clip, FXConstant::CLICK, std::move(action));
}

/// A disabled object is grey and lets the pointer through.
void setEnabled(DisplayObject& object, bool enabled);

/// Shows a panel and lets it grow to its size, as every panel and popup of the game opens.
Tween popIn(DisplayObject& panel, Ease ease = Ease::SINE_OUT);

}  // namespace glimmora
