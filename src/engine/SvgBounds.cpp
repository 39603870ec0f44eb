/*
 * Finds the rectangle that SVG elements cover, by putting points along their outlines through the
 * accumulated transforms. `measure` goes down the tree: `measureClipped` settles the inherited
 * stroke, the transform and the clip path, and `measureContent` either returns to `measure` for
 * children and used elements or gathers a single shape's points in an `Extent`. `PathWalker`
 * supplies those points for path data. Each result is also noted under its element, so `boundsOf`
 * has answers only after `measure` has run.
 */
#include "engine/SvgBounds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/DisplayObject.h"
#include "engine/SvgText.h"

namespace glimmora {
namespace {

using std::numbers::pi;

// Groups count towards this depth as well as uses. It is what ends the recursion when uses form a
// circle.
constexpr int DEEPEST = 48;
constexpr int CURVE_SAMPLES = 12;
// A multiple of four, so that a full circle sampled from angle 0 meets its extremes on all four
// sides, at steps 0, 8, 16 and 24.
constexpr int ARC_SAMPLES = 32;

/// Gathers the extent of an outline from points along it.
class Extent {
public:
    explicit Extent(const Matrix& transform) : _transform(transform) {}

    // Transformed before it is compared, so a rotated shape gets the bounds of its turned outline,
    // not those of a turned box.
    void add(Point local) {
        const Point point = _transform * local;
        _from = {std::min(_from.x, point.x), std::min(_from.y, point.y)};
        _to = {std::max(_to.x, point.x), std::max(_to.y, point.y)};
    }

    // Leaves out the start, which the caller adds through `lineTo`. Halfway along, the four points
    // weigh 1/8, 3/8, 3/8 and 1/8.
    void addCurve(Point start, Point first, Point second, Point end) {
        for (int i = 1; i <= CURVE_SAMPLES; ++i) {
            const double t = static_cast<double>(i) / CURVE_SAMPLES;
            const double u = 1 - t;
            add(start * (u * u * u) + first * (3 * u * u * t) + second * (3 * u * t * t) + end * (t * t * t));
        }
    }

    /// Part of the unit circle, as `ellipse` maps it.
    void addArc(const Matrix& ellipse, double from, double sweep) {
        for (int i = 0; i <= ARC_SAMPLES; ++i) {
            const double angle = from + sweep * i / ARC_SAMPLES;
            add(ellipse * Point{std::cos(angle), std::sin(angle)});
        }
    }

    Rect rect(double margin) const {
        // Without points `_from` still lies beyond `_to`, and the result is empty whatever the
        // margin. The margin is in the outer coordinates, as the points are already transformed.
        return _from.x > _to.x ? Rect{} : Rect::between(_from, _to).inflated(margin, margin);
    }

private:
    static constexpr double FAR = std::numeric_limits<double>::max();

    Matrix _transform;
    Point _from{FAR, FAR};
    Point _to{-FAR, -FAR};
};

/// Walks the commands of a path's `d`.
class PathWalker {
public:
    PathWalker(std::string_view data, Extent& extent) : _data(data), _extent(extent) {}

    // Numbers without a new letter repeat the last command, except that after a move they draw
    // lines: "M0 0 10 0" has a line to (10, 0). After Z, which takes no numbers, they would never
    // be used up, so the walk ends. It also ends at damaged data, and the points gathered until
    // then still count.
    void walk() {
        char command = 0;
        while (skipBlanks(), !_data.empty() && !_broken) {
            if (std::isalpha(static_cast<unsigned char>(_data[0]))) {
                command = _data[0];
                _data.remove_prefix(1);
            } else if (command == 'M' || command == 'm') {
                command = command == 'M' ? 'L' : 'l';
            } else if (command == 'Z' || command == 'z') {
                return;
            }
            step(command);
        }
    }

private:
    void skipBlanks() {
        while (!_data.empty() && (_data[0] <= ' ' || _data[0] == ',')) _data.remove_prefix(1);
    }

    double number() {
        const auto value = svg::takeNumber(_data);
        _broken |= !value;
        return value.value_or(0);
    }

    // Takes a single character, because flags may be written without separators: in "0110" the
    // flags are 0 and 1, and 10 is the next number.
    bool flag() {
        skipBlanks();
        const bool set = _data.starts_with('1');
        _data.remove_prefix(_data.empty() ? 0 : 1);
        return set;
    }

    // Braces evaluate from left to right, so x is read before y.
    Point point() { return _base + Point{number(), number()}; }

    void step(char command) {
        const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
        // Fixed for the whole command: all points of a relative curve count from where it starts,
        // not from one another.
        _base = kind == command ? Point{} : _at;
        // The last control point reflected through the current one, if the previous command was of
        // the same family: (8, 3) seen from (10, 0) gives (12, -3). Otherwise the current point
        // itself.
        const auto mirrored = [&](std::string_view after) {
            return after.find(_lastKind) == std::string_view::npos ? _at : _at * 2 - _control;
        };
        switch (kind) {
            // A move adds nothing to the extent; `lineTo` adds the starting point once something
            // is drawn from it.
            case 'M': _at = _start = point(); break;
            case 'L': lineTo(point()); break;
            case 'H': lineTo({_base.x + number(), _at.y}); break;
            case 'V': lineTo({_at.x, _base.y + number()}); break;
            case 'Z': _at = _start; break;
            case 'C': cubic(point()); break;
            case 'S': cubic(mirrored("CS")); break;
            case 'Q': quadratic(point()); break;
            case 'T': quadratic(mirrored("QT")); break;
            case 'A': arc(); break;
            default: _broken = true;
        }
        _lastKind = kind;
    }

    void lineTo(Point end) {
        _extent.add(_at);
        _extent.add(_at = end);
    }

    void cubic(Point first) {
        _control = point();
        const Point end = point();
        _extent.addCurve(_at, first, _control, end);
        lineTo(end);
    }

    // Drawn as the equal cubic, whose control points lie two thirds of the way from each end to
    // `control`: for 0, 3, 6 they are 2 and 4. `_control` keeps the original, which a following T
    // reflects.
    void quadratic(Point control) {
        _control = control;
        const Point end = point();
        _extent.addCurve(_at, (_at + control * 2) * (1.0 / 3), (end + control * 2) * (1.0 / 3), end);
        lineTo(end);
    }

    void arc() {
        const Point radii{std::abs(number()), std::abs(number())};
        const Matrix shape = Matrix::rotation(number()) * Matrix::scaling(radii.x, radii.y);
        const bool large = flag();
        const bool clockwise = flag();
        const Point end = point();

        // In the ellipse's own space the arc lies on a unit circle, enlarged if the ends are too far apart.
        const Point from = shape.inverse() * _at;
        // Half of the chord between the two ends.
        const Point half = (shape.inverse() * end - from) * 0.5;
        const double reach = std::hypot(half.x, half.y);
        // With a zero radius or both ends in one place there is no ellipse to follow, and only the
        // straight line counts.
        if (shape.invertible() && reach > 0) {
            const double radius = std::max(reach, 1.0);
            // How far the centre lies from the chord's middle, in units of half the chord. For a
            // reach of 0.6 on the unit circle that is 0.8 / 0.6, so the centre is 0.8 away; the
            // two flags choose the side. Ends too far apart give 0, and the arc is a half circle.
            const double aside = std::sqrt(radius * radius - reach * reach) / reach * (large == clockwise ? -1 : 1);
            const Point centre = from + half + Point{-half.y, half.x} * aside;
            const double small = 2 * std::asin(reach / radius);
            _extent.addArc(shape * Matrix::translation(centre.x, centre.y) * Matrix::scaling(radius, radius),
                           std::atan2(from.y - centre.y, from.x - centre.x),
                           (large ? 2 * pi - small : small) * (clockwise ? 1 : -1));
        }
        lineTo(end);
    }

    std::string_view _data;
    Extent& _extent;
    Point _at;
    Point _start;
    Point _base;
    Point _control;
    char _lastKind = ' ';
    bool _broken = false;
};

// All four corners, since under a rotation each of them may be the outermost.
void addBox(Extent& extent, const Rect& box) {
    for (const double x : {box.x, box.right()}) {
        for (const double y : {box.y, box.bottom()}) extent.add({x, y});
    }
}

void addShape(Extent& extent, pugi::xml_node shape) {
    const auto number = [shape](const char* name) { return shape.attribute(name).as_double(); };
    if (hasTag(shape, "path")) {
        PathWalker(valueOf(shape, "d"), extent).walk();
    } else if (hasTag(shape, "circle") || hasTag(shape, "ellipse")) {
        const Point radii =
            hasTag(shape, "circle") ? Point{number("r"), number("r")} : Point{number("rx"), number("ry")};
        extent.addArc({radii.x, 0, 0, radii.y, number("cx"), number("cy")}, 0, 2 * pi);
    } else if (hasTag(shape, "line")) {
        extent.add({number("x1"), number("y1")});
        extent.add({number("x2"), number("y2")});
    } else if (hasTag(shape, "polygon") || hasTag(shape, "polyline")) {
        const auto values = svg::numbers(valueOf(shape, "points"));
        // A last value without a partner is ignored.
        for (std::size_t i = 0; i + 1 < values.size(); i += 2) extent.add({values[i], values[i + 1]});
    } else if (shape.attribute("width")) {
        // Whatever else has a width counts as a box, including a `<use>` that `measureContent` did
        // not follow. Elements without one add nothing.
        addBox(extent, {number("x"), number("y"), number("width"), number("height")});
    }
}

}  // namespace

Rect SvgBounds::measure(pugi::xml_node element, const Matrix& outer, Stroke stroke, int depth) {
    const Rect bounds = measureClipped(element, outer, stroke, depth);
    Rect& noted = _measured[element.internal_object()];
    // United, because an element used twice is measured twice. Noted before an enclosing element's
    // clip path is applied, so this may be larger than what shows.
    noted = noted.united(bounds);
    return bounds;
}

std::optional<Rect> SvgBounds::boundsOf(pugi::xml_node element) const {
    const auto found = _measured.find(element.internal_object());
    return found == _measured.end() ? std::nullopt : std::optional(found->second);
}

Rect SvgBounds::measureClipped(pugi::xml_node element, const Matrix& outer, Stroke stroke, int depth) {
    if (depth > DEEPEST) throw ArtError("a <use> contains itself");
    // These draw nothing where they stand. A clip path is measured when an element refers to it,
    // by going to `measureContent` directly.
    if (element.type() != pugi::node_element || hasTag(element, "defs") || hasTag(element, "clipPath") ||
        hasTag(element, "pattern")) {
        return {};
    }
    // `stroke` is a copy, so changes reach the children but not the siblings. Without an attribute
    // the inherited value stays.
    if (const auto paint = valueOf(element, "stroke"); !paint.empty()) stroke.painted = paint != "none";
    stroke.width = element.attribute("stroke-width").as_double(stroke.width);
    const Matrix transform = outer * svg::transform(valueOf(element, "transform"));

    const Rect content = measureContent(element, transform, stroke, depth);
    const auto clipPath = _document.target(valueOf(element, "clip-path"));
    // In these cases the bounds stay unclipped.
    if (!clipPath || clipPath.attribute("clipPathUnits") || hasTag(element, "use")) return content;
    const Matrix clipTransform = transform * svg::transform(valueOf(clipPath, "transform"));
    // The clip path does not inherit the element's stroke, but does share its coordinates,
    // including the element's own transform.
    return content.intersection(measureContent(clipPath, clipTransform, {}, depth));
}

Rect SvgBounds::measureContent(pugi::xml_node element, const Matrix& transform, Stroke stroke, int depth) {
    if (hasTag(element, "use")) {
        const auto used = _document.target(element);
        if (!used) throw ArtError("<use> of the unknown " + std::string(valueOf(element, "href")));
        // A target with a `viewBox` is not entered: the `<use>` falls through to `addShape` and
        // counts as the box of its own x, y, width and height.
        if (!used.attribute("viewBox")) {
            const Matrix shift =
                Matrix::translation(element.attribute("x").as_double(), element.attribute("y").as_double());
            return measure(used, transform * shift, stroke, depth + 1);
        }
    } else if (hasTag(element, "g") || hasTag(element, "symbol") || hasTag(element, "clipPath")) {
        Rect all;
        for (const auto child : element.children()) all = all.united(measure(child, transform, stroke, depth + 1));
        return all;
    }

    Extent extent(transform);
    addShape(extent, element);
    const Point stretch = transform.stretch();
    // Takes the larger stretch for both directions: a width of 2 stretched by 3 and 1 counts as 6.
    // Half of it lies outside the outline, so the margin is 3.
    const double width = stroke.painted ? stroke.width * std::max(stretch.x, stretch.y) : 0;
    _widestStroke = std::max(_widestStroke, width);
    return extent.rect(width / 2);
}

}  // namespace glimmora
