#pragma once

#include <array>
#include <vector>

#include "engine/Surface.h"

struct SDL_Surface;

namespace glimmora {

/// What fills a window around the stage where their shapes differ: the page's own colours, carried out from the
/// stage's edges, softened, and dimmed toward the game's ink further out, so that the stage stays what the eye
/// goes to and no plain black band is left.
class Letterbox {
public:
    /// The stage's colours are summed up in this many patches across and down.
    static constexpr int COLUMNS = 24;
    static constexpr int ROWS = 16;

    /// Takes in the stage's picture. True when its colours have moved far enough from those last taken in
    /// (a new page, a shield) for the bars to be painted again; a small change (a sparkle, a counter) is let be.
    bool update(const Surface& picture);
    /// Paints all of `screen` outside `area`, from the colours last taken in, and nothing inside it.
    void paint(SDL_Surface& screen, const Rect& area) const;

private:
    using Colour = std::array<float, 3>;
    Colour sample(double column, double row) const;

    /// Row by row, `COLUMNS` a row, as taken in and as painted; empty before the first picture.
    std::vector<Colour> _taken;
    std::vector<Colour> _patches;
    Colour _mean{};
};

}  // namespace glimmora
