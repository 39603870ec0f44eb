#pragma once

#include "engine/Clip.h"

namespace glimmora::superstar {

/// The photographers' flashes.
class FlashFX final : public Clip {
public:
    static constexpr int MOST = 5;

    explicit FlashFX(const Art& art);

    /// Flashes that often, or `MOST` times.
    void turnOn(int count = 1);

    /// Has the first `count` flashes drawn ahead, for a `turnOn` to come.
    void foresee(int count = 1);

private:
    /// Of the flashes asked for, in all and still to come.
    int _count = 0;
    int _left = 0;
};

}  // namespace glimmora::superstar
