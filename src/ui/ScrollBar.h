#pragma once

#include <functional>

#include "engine/Clip.h"

namespace glimmora {

class Flicking;

/// An upright scroll bar: a `thumb` that is dragged along a `track`.
class ScrollBar final : public Clip {
public:
    explicit ScrollBar(const Art& art);

    /// From 0 (top) to 1. It does not emit `scrolled`.
    void setFraction(double fraction);

    /// Ties it to a list, both ways, and shows it only while the list is longer than its window.
    /// The list must live as long as the bar.
    void control(Flicking& list);
    /// The same, but it shows whenever `shows` says so. While the list fits its window, the thumb stays at the top.
    void control(Flicking& list, std::function<bool()> shows);

    /// While the player drags it.
    Signal<double> scrolled;

private:
    void follow(Point pointer);

    Clip& _thumb = child("thumb");
    double _top = _thumb.y;
    double _travel = child("track").bounds().bottom() - _thumb.bounds().bottom();
    /// From the thumb's position to the pointer, while it is held.
    std::optional<double> _grip;
};

}  // namespace glimmora
