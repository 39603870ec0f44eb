#pragma once

#include "engine/DisplayObject.h"

namespace glimmora::ad {

/// A banner for one of the maker's two other games, in the interface language. It hangs down from its origin.
class ADLocal final : public DisplayObject {
public:
    static constexpr int H0 = 80;
    static constexpr int ANY_GAME = -1;

    /// With a button, a tap opens the game's store page. `pick` is 0 or 1 for a certain game.
    explicit ADLocal(bool withButton = false, int pick = ANY_GAME);
};

}  // namespace glimmora::ad
