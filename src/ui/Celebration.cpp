/*
 * Loops an animation from its second frame, counting passes at the "count" label until the
 * requested number is reached.
 */
#include "ui/Celebration.h"

namespace glimmora {
namespace {

constexpr int REST_FRAME = 1;
constexpr int FIRST_FRAME = 2;

}  // namespace

Celebration::Celebration(const Art& art) : Clip(art) {
    onFrame("count", [this] {
        // After `start(2)` the first count leaves 1 and play goes on; the second leaves 0, so it
        // rests and emits `finished`.
        if (_passesLeft == ENDLESS || --_passesLeft > 0) return;
        gotoAndStop(REST_FRAME);
        finished.emit();
    });
    onFrame(totalFrames(), [this] { gotoAndPlay(FIRST_FRAME); });
}

Celebration& Celebration::start(int passes) {
    _passesLeft = passes;
    gotoAndPlay(FIRST_FRAME);
    return *this;
}

void fireFanfares(Clip& clip, int passes) {
    clip.child<FanfareLeft>("fanfareLeft").start(passes);
    clip.child<FanfareRight>("fanfareRight").start(passes);
}

}  // namespace glimmora
