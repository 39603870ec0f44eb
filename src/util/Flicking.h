#pragma once

#include <vector>

#include "engine/DisplayObject.h"

namespace glimmora {

/// Lets the player drag an upright list, which glides on after the release and comes to rest within its ends.
/// Keep it as a member of the view that holds the list. A press that becomes a drag ends in no click.
class Flicking final : public Owner {
public:
    /// `rows` is the container that moves. `top` and `bottom` bound the window, in its parent's coordinates.
    Flicking(DisplayObject& rows, double top, double bottom);

    /// The content's height; by default what is drawn. The position is brought back within the new ends.
    void setStaticHeight(double height);
    void setWindow(double top, double bottom);

    bool canScroll() const { return contentHeight() > _bottom - _top; }
    /// 0 at the start of the list and 1 at its end; beyond these while it is pulled past them.
    double fraction() const;

    void move(double fraction, bool instant = false);
    /// Scrolls until the container's y is `goal`.
    void moveToPoint(double goal, bool instant = false);

    /// With the fraction, after every frame of dragging or gliding and when the height or window changes.
    Signal<double> changed;
    /// When a glide ends.
    Signal<> completed;

private:
    double contentHeight() const;
    double pointerY() const;
    double withinEnds(double y) const;
    void press();
    void release();
    void drag();
    void glideTo(double goal);
    void settle();

    Ref<> _rows;
    double _top;
    double _bottom;
    double _staticHeight = 0;

    bool _dragging = false;
    double _pressY = 0;
    double _grip = 0;
    double _lastPointer = 0;
    std::vector<double> _recentMoves;
    Timer _tick;
};

}  // namespace glimmora
