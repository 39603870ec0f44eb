/*
 * Turns clips into buttons by attaching pointer handlers that share one held flag, and offers
 * helpers to disable objects and open panels. The pressed look is applied and undone in strict
 * pairs.
 */
#include "ui/Button.h"

#include "model/ConfigConstant.h"
#include "ui/Entrances.h"

namespace glimmora {
namespace {

constexpr auto BASE = "base";
constexpr auto PRESS = "press";
/// How a clip without a pressed frame answers the finger.
constexpr double DIP = 2;
constexpr double DIMMED = 0.1;

void showPressed(Clip& clip, bool pressed) {
    if (!clip.hasLabel(PRESS)) {
        // These are relative steps, so each press needs exactly one release: y goes from 100 to
        // 102 and back to 100.
        clip.y += pressed ? DIP : -DIP;
        clip.brightness += pressed ? -DIMMED : DIMMED;
    } else if (pressed) {
        clip.gotoAndPlay(PRESS);
    } else {
        clip.gotoAndStop(BASE);
    }
}

}  // namespace

Clip& makeButton(Clip& clip, std::string_view sound, Action action) {
    // Shared by both handlers and kept alive by them. A release elsewhere without a prior press
    // finds it false and changes nothing.
    const auto held = std::make_shared<bool>(false);
    clip.mouseChildren = false;
    clip.onPress([&clip, held] {
        if (!std::exchange(*held, true)) showPressed(clip, true);
    });
    clip.onReleaseAnywhere([&clip, held] {
        if (std::exchange(*held, false)) showPressed(clip, false);
    });
    clip.onClick([&clip, action = std::move(action), sound = std::string(sound)] {
        if (!sound.empty()) clip.dispatch(SoundEvent{sound});
        action();
    });
    return clip;
}

void setEnabled(DisplayObject& object, bool enabled) {
    object.mouseEnabled = enabled;
    object.saturation = enabled ? 1 : 0;
}

Tween popIn(DisplayObject& panel, Ease ease) {
    return growIn(panel, ConfigConstant::PANEL_MOVETIME, ease);
}

}  // namespace glimmora
