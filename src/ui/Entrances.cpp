/*
 * Both set the starting look before they tween, so the object is not seen whole first, and return
 * the tween for the caller to build on.
 */
#include "ui/Entrances.h"

namespace glimmora {

Tween fadeIn(DisplayObject& object, Duration time, Ease ease) {
    object.visible = true;
    object.alpha = 0;
    return object.tween(time, ease).alpha(1);
}

Tween growIn(DisplayObject& object, Duration time, Ease ease) {
    constexpr double START_SCALE = 0.1;
    object.visible = true;
    object.setScale(START_SCALE);
    return object.tween(time, ease).scale(1);
}

}  // namespace glimmora
