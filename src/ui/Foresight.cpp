#include "ui/Foresight.h"

#include "engine/Renderer.h"

namespace glimmora {

void Foresight::add(Sketch sketch, std::optional<Frame> settled) {
    _pending.push_back({std::move(sketch), std::move(settled)});
    if (!_ticks.pending()) _ticks = _owner.every(FRAME_TIME, [this] { drawNext(); });
}

void Foresight::forget() {
    _ticks.cancel();
    _pending.clear();
    _sketches.clear();
}

void Foresight::drawNext() {
    const Pending next = std::move(_pending.front());
    _pending.pop_front();
    if (_pending.empty()) _ticks.cancel();
    Clip& sketch = *_sketches.emplace_back(next.sketch());
    next.settled ? Renderer::drawAhead(sketch, *next.settled) : Renderer::drawAhead(sketch);
}

}  // namespace glimmora
