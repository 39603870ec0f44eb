/*
 * Drives a stopped clip from frame to frame on a timer. A new run replaces the last one, and the
 * signal of its direction goes out only when the run ends by itself.
 */
#include "util/VepClip.h"

#include <algorithm>
#include <cmath>

namespace glimmora {

VepClip::VepClip(Clip& clip) : _clip(clip) {
    clip.stop();
    clip.on<RemovedEvent>(*this, [this](const RemovedEvent&) { finish(); });
}

void VepClip::overPlay(int step, int target) {
    if (_clip) run(std::max(step, 1), target > 0 ? target : _clip->totalFrames(), forward);
}

void VepClip::reversePlay(int step, int target) {
    if (_clip) run(-std::max(step, 1), target, backward);
}

void VepClip::run(int step, int target, const Signal<>& arrived) {
    _target = _clip->frameOf(target);
    _tick.cancel();
    _tick = eachFrame([this, step, &arrived] {
        const int next = _clip->currentFrame() + step;
        // Stepping by 4 from frame 1 to 10 shows 5 and 9; as 13 would pass the target, finish()
        // sets 10 instead.
        if (step > 0 ? next <= _target : next >= _target) return _clip->gotoAndStop(next);
        finish();
        arrived.emit();
    });
}

void VepClip::finish() {
    if (!_tick.pending()) return;
    _tick.cancel();
    if (_clip->currentFrame() != _target) _clip->gotoAndStop(_target);
}

void startBlur(DisplayObject& target, double speed, Point widths) {
    // Distance over speed gives frames: from 0 to 20 at speed 4 takes 5 of them.
    target.tween(std::abs(widths.x - target.blurX) / speed * FRAME_TIME, Ease::LINEAR).blurX(widths.x);
    target.tween(std::abs(widths.y - target.blurY) / speed * FRAME_TIME, Ease::LINEAR).blurY(widths.y);
}

}  // namespace glimmora
