#pragma once

#include "engine/DisplayObject.h"

namespace glimmora::fly {

/// One move of a creature: it eases towards a random point of the play field, head first.
class MoveFly {
public:
    /// A flight to somewhere between the left and right edge, and no lower than about `floor`.
    static MoveFly flight(Point from, const Rect& body, int floor, double speed);
    /// Up and to the left or down and to the right, by `reach` at most.
    static MoveFly walk(Point from, Point reach, double speed);
    /// The same, while it turns to look somewhere else.
    static MoveFly search(Point from, Point reach, double speed);

    /// The creature's look during this move.
    const char* look() const;
    /// Moves it by one frame. True once it has arrived, which goes by x alone.
    bool step(DisplayObject& creature) const;

private:
    enum class Mode { FLY, WALK, SEARCHING };

    MoveFly(Mode mode, Point from, Point target, double speed);

    Mode _mode;
    Point _target;
    double _speed;
    double _angle;
};

}  // namespace glimmora::fly
