#pragma once

#include "engine/Clip.h"

namespace glimmora {

/// An animation laid over a success. It is empty until started and never takes the pointer:
///
///     add<StarBoom>().start(1).setPosition({480, 300});
class Celebration : public Clip {
public:
    static constexpr int ENDLESS = 0;

    explicit Celebration(const Art& art);

    /// Plays that many passes, from the beginning. Off the stage it waits until it is put there.
    Celebration& start(int passes = ENDLESS);

    /// After the last of a counted number of passes.
    Signal<> finished;

private:
    int _passesLeft = ENDLESS;
};

/// A quick ring of stars.
struct StarBlast final : Celebration {
    explicit StarBlast(const Art& art = "kit/celebration#starBlast") : Celebration(art) {}
};

/// A big star that bursts into small ones.
struct StarBoom final : Celebration {
    explicit StarBoom(const Art& art = "kit/celebration#starBoom") : Celebration(art) {}
};

/// A burst of blossoms.
struct FlowerBlast final : Celebration {
    explicit FlowerBlast(const Art& art = "kit/celebration#flowerBlast") : Celebration(art) {}
};

/// A kiss that gives off hearts.
struct KissMark final : Celebration {
    explicit KissMark(const Art& art = "kit/celebration#kissMark") : Celebration(art) {}
};

/// A party popper for the left side, shooting up and to the right.
struct FanfareLeft final : Celebration {
    explicit FanfareLeft(const Art& art = "kit/celebration#fanfareLeft") : Celebration(art) {}
};

/// Its twin for the right side.
struct FanfareRight final : Celebration {
    explicit FanfareRight(const Art& art = "kit/celebration#fanfareRight") : Celebration(art) {}
};

/// Starts the pair of poppers that a clip's art names `fanfareLeft` and `fanfareRight`.
void fireFanfares(Clip& clip, int passes = Celebration::ENDLESS);

}  // namespace glimmora
