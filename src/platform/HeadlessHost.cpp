/*
 * Reads the stage for a caller without a window: which texts are shown, which objects take a
 * press, and where to press them. `targets` and `findShown` walk the shown objects from the stage
 * down, and `targets` keeps an interactive object only if `findHit` finds a point for it by
 * probing the stage's own hit test. `wait` moves time on, letting requests settle before each step
 * of the scheduler.
 */
#include "platform/HeadlessHost.h"

#include <algorithm>
#include <cmath>

#include "engine/Http.h"
#include "engine/Scheduler.h"
#include "engine/Stage.h"
#include "engine/TextNeighbours.h"

namespace glimmora::headless {
namespace {

/// Calls `visit` for each shown object, from the bottom up. It goes into those for which that gives true.
template <class Visit>
void walk(const DisplayObject& parent, const Visit& visit) {
    for (const auto& child : parent.children()) {
        if (child->isShown() && visit(*child)) walk(*child, visit);
    }
}

/// Points spread over an area, from its middle outwards.
std::vector<Point> probesOver(const Rect& area) {
    constexpr double FINEST = 3;
    constexpr int MOST_STEPS = 10;
    const auto steps = [&](double length) { return std::min(MOST_STEPS, static_cast<int>(length / 2 / FINEST)); };
    const int columns = steps(area.width);
    const int rows = steps(area.height);
    std::vector<Point> probes;
    for (int row = -rows; row <= rows; ++row) {
        for (int column = -columns; column <= columns; ++column) {
            // The divisor is the number of columns or rows, so before rounding no probe reaches
            // the edge: a width of 12 gives 2 steps and offsets of 0, ±2.4 and ±4.8, short of 6. A
            // width under 6 gives the middle alone.
            const Point offset{area.width * column / (2 * columns + 1), area.height * row / (2 * rows + 1)};
            probes.push_back({std::floor(area.centre().x + offset.x), std::floor(area.centre().y + offset.y)});
        }
    }
    std::ranges::stable_sort(probes, {}, [middle = area.centre()](Point probe) {
        const Point away = probe - middle;
        return away.x * away.x + away.y * away.y;
    });
    return probes;
}

// One ancestor with `mouseEnabled` off is enough to refuse: the loop stops on it, and only a climb
// past the root ends with null.
bool takesPointer(const DisplayObject* object) {
    while (object && object->mouseEnabled) object = object->parent();
    return !object;
}

const DisplayObject* firstListener(const DisplayObject* object) {
    while (object && !object->isInteractive()) object = object->parent();
    return object;
}

}  // namespace

std::string asRead(std::string_view text) {
    std::string read;
    read.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\r') {
            read += text[at];
        } else if (at + 1 == text.size() || text[at + 1] != '\n') {
            // Only a CR without an LF after it is replaced; in a CR LF pair the LF is copied on
            // the next turn.
            read += '\n';
        }
    }
    return read;
}

std::vector<VisibleText> visibleTexts() {
    std::vector<VisibleText> texts;
    for (const auto& [field, cutOff] : shownTexts(Stage::getInstance())) {
        texts.push_back({field->path(), asRead(field->text()), cutOff});
    }
    return texts;
}

std::vector<Target> targets() {
    std::vector<Target> found;
    walk(Stage::getInstance(), [&](const DisplayObject& object) {
        if (!object.mouseEnabled) return false;
        if (const auto point = object.isInteractive() ? findHit(object) : std::nullopt) {
            found.push_back({object.path(), *point});
        }
        // With `mouseChildren` off the object can still be a target itself, but nothing inside it
        // can.
        return object.mouseChildren;
    });
    return found;
}

std::vector<DisplayObject*> findShown(std::string_view pathEnd) {
    std::vector<DisplayObject*> found;
    // The dot in front makes whole names match: "ok" finds "menu.ok" but not "menu.book".
    const std::string wanted = '.' + std::string(pathEnd);
    walk(Stage::getInstance(), [&](DisplayObject& object) {
        if (!object.name.empty() && wanted.ends_with(object.name) && ('.' + object.path()).ends_with(wanted)) {
            // The walk runs from the bottom up, so putting each find in front leaves the topmost
            // first.
            found.insert(found.begin(), &object);
        }
        return true;
    });
    return found;
}

std::optional<Point> findHit(const DisplayObject& object) {
    if (!takesPointer(&object)) return std::nullopt;
    const Rect area = object.stageBounds().intersection(Stage::AREA);
    if (area.empty()) return std::nullopt;

    // A point where a button inside it would take the press serves only when there is no other.
    std::optional<Point> shared;
    for (const Point probe : probesOver(area)) {
        const DisplayObject* hit = Stage::getInstance().hitTest(probe);
        if (!hit || !object.contains(*hit)) continue;
        if (!object.isInteractive() || firstListener(hit) == &object) return probe;
        if (!shared) shared = probe;
    }
    return shared;
}

void wait(Duration time) {
    using Clock = std::chrono::steady_clock;
    Duration patience = 1s;
    do {
        if (Http::exists()) {
            const auto start = Clock::now();
            Http::getInstance().settle(std::max(patience, Duration::zero()));
            // Spells of 100 µs or less are not charged, so a long wait with nothing to settle does
            // not use up the second that all its steps share.
            if (const Duration spent = Clock::now() - start; spent > 100us) patience -= spent;
        }
        const Duration step = std::min(time, FRAME_TIME);
        Scheduler::getInstance().advance(step);
        time -= step;
    } while (time > Duration::zero());
}

}  // namespace glimmora::headless
