#pragma once

#include "engine/DisplayObject.h"
#include "engine/TextStyle.h"
#include "engine/Timeline.h"

namespace glimmora {

/// One element of a clip, compiled: everything needed to make its display object. Shared by all instances.
struct Blueprint {
    /// By `Language`.
    using Words = std::array<std::string, 3>;

    enum class Kind { GROUP, SCENERY, TEXT };

    Kind kind = Kind::GROUP;
    /// The clip it was read from, for error messages.
    std::string source;
    Appearance appearance;
    std::optional<Motion> motion;

    /// Of scenery.
    std::shared_ptr<const Graphic> graphic;

    /// Of a text. A group's words go to its text named "label".
    std::optional<Words> words;
    TextStyle style;
    bool editable = false;

    /// Of a group.
    std::shared_ptr<const Timeline> timeline;
    /// The frame at which this instance is held; 0 for none.
    int heldAt = 0;
    std::vector<std::shared_ptr<const Blueprint>> children;
};

}  // namespace glimmora
