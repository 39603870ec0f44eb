#pragma once

#include "engine/Clip.h"

namespace glimmora::coordi {

/// The price game's clock. Its seconds are true; its hundredths only flicker.
class CoordiTimer final : public Clip {
public:
    static constexpr int LIMITTIME = 30;

    explicit CoordiTimer(const Art& art);

    void start(Action timeUp);

private:
    /// Firings per second.
    static constexpr int LAP = 20;

    int _firings = 0;
    Timer _ticker;
};

}  // namespace glimmora::coordi
