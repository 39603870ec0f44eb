#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/DisplayObject.h"

/// Stands in for a player's eyes where there is no window: what can be read and what can be pressed.
namespace glimmora::headless {

struct VisibleText {
    std::string path;
    std::string text;
    /// It does not fit its box, or runs under or over another part of its art.
    bool clipped;
};

struct Target {
    std::string path;
    /// A point on the stage at which a press reaches it.
    Point point;
};

/// Each with its line breaks as they are read: CR, LF and CR LF alike give one LF, so that no reader runs the lines
/// together.
std::vector<VisibleText> visibleTexts();
/// A text as `visibleTexts` gives it.
std::string asRead(std::string_view text);

/// Everything that would take a press or a click now.
std::vector<Target> targets();

/// The shown objects whose dotted path ends so, topmost first.
std::vector<DisplayObject*> findShown(std::string_view pathEnd);

/// A point at which the real hit test reaches the object or something in it, near its middle if possible.
std::optional<Point> findHit(const DisplayObject& object);

/// Advances the clock, giving requests to outside servers up to one real second in all.
void wait(Duration time);

}  // namespace glimmora::headless
