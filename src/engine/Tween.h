#pragma once

#include <vector>

#include "engine/Easing.h"
#include "engine/Geometry.h"
#include "engine/Owner.h"

namespace glimmora {

class DisplayObject;

/// Moves properties of a display object from wherever they are when it starts:
///
///     panel.tween(0.3s, Ease::BACK_OUT).scale(1).alpha(1).delay(0.1s).then([this] { ask(); });
///
/// On starting, it takes its properties away from the object's older tweens; one left with none ends
/// silently. It ends with its object. This class is only a handle: keep it to cancel, or drop it.
class Tween {
public:
    Tween() = default;

    Tween& x(double to);
    Tween& y(double to);
    Tween& position(Point to) { return x(to.x).y(to.y); }
    Tween& scaleX(double to);
    Tween& scaleY(double to);
    Tween& scale(double to) { return scaleX(to).scaleY(to); }
    Tween& rotation(double to);
    Tween& alpha(double to);
    Tween& brightness(double to);
    Tween& tintAmount(double to);
    Tween& saturation(double to);
    Tween& blurX(double to);
    Tween& blurY(double to);
    /// Any other number that lives as long as the object, such as one of its members.
    Tween& property(double& value, double to);

    Tween& delay(Duration time);
    /// Called after each step with the eased progress, which ends on exactly 1.
    Tween& onUpdate(std::function<void(double)> action);
    Tween& then(Action action);

    /// Stops where it is, without calling `then`.
    void cancel();
    void setPaused(bool paused);
    bool running() const;

private:
    friend class DisplayObject;
    struct State;

    Tween(DisplayObject& target, Duration time, Ease ease);

    /// Where it is taking that number, or `otherwise` when it leaves it alone.
    double goalOf(const double& value, double otherwise) const;

    std::shared_ptr<State> _state;
};

}  // namespace glimmora
