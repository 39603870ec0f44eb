#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Clip.h"

namespace glimmora {

/// Screens that may come next, drawn ahead on the spare cores (see `Renderer::drawAhead`) so that the frame that
/// brings one need not draw it. A sketch is the art of such a screen, dressed as the screen dresses itself. Each is
/// made on a frame of its own, from the next one on, for making one may compile its art. It is kept until `forget`
/// or until the owner goes, so that the screen to come shares its graphics; no frame shows it.
class Foresight {
public:
    using Sketch = std::function<std::unique_ptr<Clip>()>;

    explicit Foresight(const Owner& owner) : _owner(owner) {}

    /// Art that fades or grows in is drawn as it stands once it has come in, on `settled`.
    void add(Sketch sketch, std::optional<Frame> settled = {});
    /// The same, made and drawn ahead now rather than on a frame to come: for a screen that may be asked for within a
    /// few frames, whose art has most likely been compiled already.
    void addAtOnce(const Sketch& sketch);
    void forget();
    /// Of the screens foreseen, only the one sketched `chosen`-th (from 0) is to follow: what was drawn ahead for the
    /// others alone is let go, and the rest are not sketched. While that one is not yet sketched, all is kept.
    void choose(std::size_t chosen);

private:
    struct Pending {
        Sketch sketch;
        std::optional<Frame> settled;
    };

    void drawNext();

    const Owner& _owner;
    std::deque<Pending> _pending;
    /// In the order made.
    std::vector<std::unique_ptr<Clip>> _sketches;
    Timer _ticks;
};

}  // namespace glimmora
