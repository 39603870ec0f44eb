#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Easing.h"
#include "engine/Geometry.h"

namespace glimmora {

class DisplayObject;

/// The frames of a clip and what is marked on them. The marks are parsed from the attributes of docs/clips.md.
struct Timeline {
    struct Mark {
        int frame;
        std::string name;
    };

    int frames = 1;
    std::vector<Mark> labels;
    std::vector<Mark> events;
    std::vector<Mark> sounds;
    std::vector<int> stops;

    static Timeline parse(std::string_view frames, std::string_view labels, std::string_view stops,
                          std::string_view events, std::string_view sounds);

    std::optional<int> findLabel(std::string_view label) const;
    /// The frame that a number or a label names; throws when there is none.
    int frameOf(std::string_view word) const;
    bool stopsAt(int frame) const;
};

/// What keyframes do to an object on one frame, relative to how it is placed.
struct Offsets {
    double x = 0;
    double y = 0;
    double rotation = 0;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;

    bool operator==(const Offsets&) const = default;
};

/// Keyframes for each property of `Offsets`.
class Keyframes {
public:
    Keyframes() = default;
    Keyframes(std::string_view source, const Timeline& timeline);

    bool empty() const { return _lastFrame == 0; }
    int lastFrame() const { return _lastFrame; }
    Offsets at(int frame) const;

private:
    struct Key {
        int frame;
        double value;
        Ease ease;
    };

    void addKey(std::string_view assignment, int frame, Ease ease);

    std::array<std::vector<Key>, 6> _tracks;
    int _lastFrame = 0;
};

/// How an element moves: on the timeline it lies in, and on an endless loop of its own.
struct Motion {
    Keyframes keys;
    Keyframes loop;
    /// First and last frames of the stretches on which it exists; none means always.
    std::vector<std::pair<int, int>> stretches;
    Point pivot;

    static std::vector<std::pair<int, int>> parseStretches(std::string_view source, const Timeline& timeline);

    bool followsTimeline() const { return !keys.empty() || !stretches.empty(); }
    bool existsOn(int frame) const;
};

/// The present state of an object's motion. It is kept apart from the object's own fields, so that a
/// timeline and code never fight over them.
struct Pose {
    Pose(const Motion& moves, DisplayObject* moved) : motion(moves), object(moved) {}

    const Motion& motion;
    /// What holds the motion, for as long as the pose may be asked.
    std::shared_ptr<const void> source;
    /// Null once the object is gone.
    DisplayObject* object;
    Offsets keyed;
    int loopFrame = 1;
    bool present = true;

    Matrix apply(const Matrix& placed) const;
    void showLoopFrame(int frame);
    /// What the loop does on its present frame. Worked out when asked for, so that a loop nobody looks at, such
    /// as a hidden one, only counts its frames.
    const Offsets& looped() const;

private:
    mutable Offsets _looped;
    mutable int _loopedFrame = 0;
};

}  // namespace glimmora
