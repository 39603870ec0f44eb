#pragma once

#include "engine/Clip.h"

namespace glimmora {

/// Reveals its child `bar` from left to right. It starts empty.
class Gauge : public Clip {
public:
    explicit Gauge(const Art& art);

    double factor() const { return _factor; }
    /// From 0 (empty) to 1 (full); anything else is kept within these.
    void setFactor(double factor);
    Tween tweenTo(double factor, Duration time, Ease ease = Ease::SINE_OUT);

private:
    void reveal();

    Clip& _bar = child("bar");
    Rect _full = _bar.localBounds();
    double _factor = 0;
    Tween _filling;
};

}  // namespace glimmora
