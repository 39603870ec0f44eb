#pragma once

#include "engine/Clip.h"

namespace glimmora {

/// Steps a clip to a frame, forwards or backwards, several frames a tick if need be.
class VepClip final : public Owner {
public:
    /// Stops the clip.
    explicit VepClip(Clip& clip);

    /// A target of 0 is the last frame.
    void overPlay(int step = 1, int target = 0);
    /// A target of 0 is the first frame.
    void reversePlay(int step = 1, int target = 0);
    /// Ends a run at once, on its target frame and without a signal. Call it before moving the clip by hand.
    void finish();

    Signal<> forward;
    Signal<> backward;

private:
    void run(int step, int target, const Signal<>& arrived);

    Ref<Clip> _clip;
    int _target = 1;
    Timer _tick;
};

/// Moves an object's blur to these widths, each axis by `speed` units a frame.
void startBlur(DisplayObject& target, double speed, Point widths);

}  // namespace glimmora
