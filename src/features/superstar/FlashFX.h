#pragma once

#include <algorithm>

#include "engine/Clip.h"

namespace glimmora::superstar {

/// The photographers' flashes.
class FlashFX final : public Clip {
public:
    static constexpr int MOST = 5;

    explicit FlashFX(const Art& art) : Clip(art) {
        onEvent("dark", [this] {
            if (--_left <= 0) gotoAndStop(1);
        });
    }

    /// Flashes that often, or `MOST` times.
    void turnOn(int count = 1) {
        _left = std::min(count, MOST);
        gotoAndPlay("flash");
    }

private:
    int _left = 0;
};

}  // namespace glimmora::superstar
