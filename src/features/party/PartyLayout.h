#pragma once

#include <optional>

#include "engine/Geometry.h"

namespace glimmora::party {

/// How a room larger than the screen moves. It starts at home, (0, 0), where its first half shows.
struct Scrolling {
    static constexpr int MARGIN = 50;

    enum Button { UP, DOWN };

    /// The position at which the second half shows, and the button that leads there.
    Point away;
    Button awayButton = UP;
    /// The x beyond which a dragged room counts as showing its second half.
    int threshold = 0;
    /// The larger it is, the likelier a half hides five men and not four.
    int seekRange = 10;

    /// How far the room can be dragged.
    Rect area() const { return Rect::between({}, away).inflated(MARGIN, MARGIN); }
    bool showsAway(double x) const { return away.x < 0 ? x < threshold : x >= threshold; }
};

/// One of the 25 rooms. Where people stand in it is marked in its art.
struct PartyLayout {
    /// An unknown party gives the first of its city, and an unknown city the very first room.
    static PartyLayout of(int city, int party);

    const char* art;
    const char* music;
    std::optional<Scrolling> scrolling = {};
};

}  // namespace glimmora::party
