#include "features/superstar/FlashFX.h"

#include <algorithm>

#include "engine/Renderer.h"

namespace glimmora::superstar {
namespace {

/// Each flash lights up on its first frame, fades on the next and goes dark on the third.
constexpr int FRAMES_EACH = 3;

int firstFrameOf(int flash) {
    return 2 + flash * FRAMES_EACH;
}

}  // namespace

FlashFX::FlashFX(const Art& art) : Clip(art) {
    onEvent("dark", [this] {
        if (--_left <= 0) gotoAndStop(1);
    });
    // Each flash is as large as the stage, and a busy stage may have had to let the next one go to make room for this
    // one: it is drawn ahead while this one fades.
    for (int flash = 1; flash < MOST; ++flash) {
        for (const int frame : {firstFrameOf(flash) - 2, firstFrameOf(flash) - 1}) {
            onFrame(frame, [this, flash] {
                if (flash < _count) Renderer::drawAhead(*this, firstFrameOf(flash));
            });
        }
    }
}

void FlashFX::turnOn(int count) {
    _count = _left = std::min(count, MOST);
    gotoAndPlay("flash");
}

void FlashFX::foresee(int count) {
    for (int flash = 0; flash < std::min(count, MOST); ++flash) Renderer::drawAhead(*this, firstFrameOf(flash));
}

}  // namespace glimmora::superstar
