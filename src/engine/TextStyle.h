#pragma once

#include <optional>
#include <vector>

#include "engine/Geometry.h"

namespace glimmora {

/// How a text looks. Its origin is the vertical middle of its box, and the box's start, middle or end.
struct TextStyle {
    enum class Align { START, MIDDLE, END };
    struct Stop {
        double offset;
        Color color;
        bool operator==(const Stop&) const = default;
    };

    double size = 24;
    Color color;
    /// From top to bottom. Takes the place of `color` when there is one.
    std::vector<Stop> gradient;
    Align align = Align::START;
    /// The text wraps and shrinks to fit this box, and what still does not fit is cut at it; 0 is unbounded.
    double boxWidth = 0;
    double boxHeight = 0;
    /// The share of `size` down to which it may shrink; 0 is the usual 70 %.
    double smallestShare = 0;
    /// Starts at the top of the box instead of being centred in it.
    bool fromTop = false;
    /// Text from outside, such as a name from a server, which may be of any length: being cut short at the box is
    /// expected of it, and does not count as clipped.
    bool cutShort = false;
    bool italic = false;
    double leading = 0;
    /// Tracking of Latin and Hangul. Kana keep their face's own spacing, which only `kanaSpacing` changes.
    double letterSpacing = 0;
    double kanaSpacing = 0;
    Color outline;
    double outlineWidth = 0;
    std::optional<Color> shadow;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace glimmora
