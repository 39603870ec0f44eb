/*
 * Keeps the fill in `_factor` alone; setting or tweening it reaches the screen through `reveal`,
 * which clips the bar to that share of its width.
 */
#include "ui/Gauge.h"

#include <algorithm>

namespace glimmora {

Gauge::Gauge(const Art& art) : Clip(art) {
    reveal();
}

void Gauge::setFactor(double factor) {
    // A fill still running would overwrite the new value on its next update.
    _filling.cancel();
    // NaN fails this comparison too and so counts as empty.
    _factor = factor > 0 ? std::min(factor, 1.0) : 0;
    reveal();
}

Tween Gauge::tweenTo(double factor, Duration time, Ease ease) {
    const double goal = factor > 0 ? std::min(factor, 1.0) : 0;
    return _filling = tween(time, ease).property(_factor, goal).onUpdate([this](double) { reveal(); });
}

void Gauge::reveal() {
    _bar.clipRect = Rect{_full.x, _full.y - 1, _full.width * _factor, _full.height + 2};
}

}  // namespace glimmora
