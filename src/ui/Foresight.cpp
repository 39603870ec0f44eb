/*
 * Works through a queue of sketches, one per tick, and runs its timer only while some are waiting.
 * Finished sketches stay in `_sketches`, whose order is what `choose` counts by.
 */
#include "ui/Foresight.h"

#include <unordered_set>

#include "engine/Renderer.h"

namespace glimmora {
namespace {

void forEachGraphic(const DisplayObject& tree, const std::function<void(const Graphic&)>& visit) {
    if (tree.graphic()) visit(*tree.graphic());
    for (const auto& child : tree.children()) forEachGraphic(*child, visit);
}

}  // namespace

void Foresight::add(Sketch sketch, std::optional<Frame> settled) {
    _pending.push_back({std::move(sketch), std::move(settled)});
    if (!_ticks.pending()) _ticks = _owner.every(FRAME_TIME, [this] { drawNext(); });
}

// Takes its place among the finished sketches now, ahead of any still waiting, which shifts the
// numbers `choose` will need for those.
void Foresight::addAtOnce(const Sketch& sketch) {
    Renderer::drawAhead(*_sketches.emplace_back(sketch()));
}

void Foresight::forget() {
    _ticks.cancel();
    _pending.clear();
    _sketches.clear();
}

void Foresight::choose(std::size_t chosen) {
    if (chosen >= _sketches.size()) return;
    // Sketches may share graphics, so those of the chosen one are gathered first and spared when
    // the others are let go.
    std::unordered_set<const Graphic*> kept;
    forEachGraphic(*_sketches[chosen], [&](const Graphic& graphic) { kept.insert(&graphic); });
    for (std::size_t i = 0; i < _sketches.size(); ++i) {
        if (i == chosen) continue;
        forEachGraphic(*_sketches[i], [&](const Graphic& graphic) {
            if (!kept.contains(&graphic)) Renderer::forgetAhead(graphic);
        });
    }
    _ticks.cancel();
    _pending.clear();
}

void Foresight::drawNext() {
    // Moved out first, because `pop_front` destroys the entry.
    const Pending next = std::move(_pending.front());
    _pending.pop_front();
    if (_pending.empty()) _ticks.cancel();
    Clip& sketch = *_sketches.emplace_back(next.sketch());
    next.settled ? Renderer::drawAhead(sketch, *next.settled) : Renderer::drawAhead(sketch);
}

}  // namespace glimmora
