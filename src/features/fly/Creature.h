#pragma once

#include "engine/Clip.h"
#include "features/fly/MoveFly.h"

namespace glimmora::fly {

/// A fly or a butterfly. It waits hidden beside the stage, and once released goes from move to move.
class Creature final : public Clip {
public:
    enum class Kind { FLY, BUTTERFLY };

    explicit Creature(Kind kind);

    /// Flies in.
    void release();
    /// Added to a fly's speed from its next move on.
    void setHaste(double haste) { _haste = haste; }
    /// It stays where it is and can no longer be hit.
    void freeze();

    /// Sent once at most. A fly is dying by then; a butterfly goes on.
    Signal<> hit;
    /// A fly has finished dying.
    Signal<> died;

private:
    /// Around the creature as it is now turned, without the margin that makes it easier to hit.
    Rect body() const { return matrix() * _figure.bounds(); }
    MoveFly nextMove() const;
    void startMove(const MoveFly& move);
    /// A press on its drawn shape.
    void swat();

    Clip& _figure = child("figure");
    Kind _kind;
    double _haste = 0;
    Timer _moving;
};

}  // namespace glimmora::fly
