#include "engine/DrawList.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/PixelEffects.h"
#include "engine/RasterCache.h"
#include "engine/Scheduler.h"
#include "engine/Stage.h"
#include "engine/TurnedPictures.h"

namespace glimmora {
namespace {

constexpr double FAINTEST = 1.0 / 255;
/// A scale must hold this long to count as settled: the window also draws between ticks, and a curve lingers at its
/// peak.
constexpr Duration SETTLING_TIME = 2.5 * FRAME_TIME;

Rect withBlur(const Rect& rect, const Effects& effects) {
    return rect.inflated(std::ceil(std::abs(effects.blurX) / 2), std::ceil(std::abs(effects.blurY) / 2));
}

bool isNearly(double a, double b) {
    return std::abs(a - b) < 2e-4;
}

/// From the raster's pixels to the device. Unscaled rasters land on whole pixels: sharp, and quick to copy.
Matrix rasterMatrix(const DrawItem& item) {
    const Raster& raster = *item.raster;
    Matrix matrix = item.matrix * Matrix::scaling(1 / raster.scale.x, 1 / raster.scale.y);
    if (matrix.upright() && isNearly(std::abs(matrix.a), 1) && isNearly(std::abs(matrix.d), 1)) {
        matrix = {std::round(matrix.a),       0, 0, std::round(matrix.d), std::floor(matrix.tx + 0.5),
                  std::floor(matrix.ty + 0.5)};
    }
    return matrix * Matrix::translation(raster.offset.x, raster.offset.y);
}

/// A layer's canvas and a part of the frame are only shifted by whole pixels.
bool shiftedByWholePixels(const cairo_matrix_t& ctm) {
    return ctm.xx == 1 && ctm.yy == 1 && ctm.xy == 0 && ctm.yx == 0 && ctm.x0 == std::round(ctm.x0) &&
           ctm.y0 == std::round(ctm.y0);
}

/// cairo has no quick way to sample a turned picture, so it is resampled onto the device's pixels first.
void paintTurned(const DrawItem& item, const Canvas& canvas, const Matrix& matrix, double alpha) {
    cairo_matrix_t ctm;
    cairo_get_matrix(canvas, &ctm);
    const Raster& raster = *item.raster;
    cairo_save(canvas);
    cairo_identity_matrix(canvas);
    Point from;
    Point to;
    cairo_clip_extents(canvas, &from.x, &from.y, &to.x, &to.y);
    const Rect clip = Rect::between(from, to);
    const Rect reach = raster.pixelArea().inflated(1, 1);
    if (shiftedByWholePixels(ctm)) {
        // A layer's canvas is only shifted by whole pixels: the frame's own pixels serve as the key, so that the
        // same angle is found again whatever layer or part of the frame is being painted.
        const Rect within =
            Rect{clip.x - ctm.x0, clip.y - ctm.y0, clip.width, clip.height}.intersection(item.area).roundedOut();
        if (!within.empty() && (matrix * reach).intersects(within)) {
            const auto part = TurnedPictures::get(item.raster, matrix, within);
            cairo_set_source_surface(canvas, part.pixels.get(), part.area.x + ctm.x0, part.area.y + ctm.y0);
            cairo_paint_with_alpha(canvas, alpha);
        }
    } else if (const Matrix toDevice = Matrix{ctm.xx, ctm.yx, ctm.xy, ctm.yy, ctm.x0, ctm.y0} * matrix;
               toDevice.invertible()) {
        const Rect area = (toDevice * reach).intersection(clip).roundedOut();
        if (!area.empty()) {
            const Surface turned = resampled(raster.surface, toDevice, area);
            cairo_set_source_surface(canvas, turned.get(), area.x, area.y);
            cairo_paint_with_alpha(canvas, alpha);
        }
    }
    cairo_restore(canvas);
}

void paintRaster(const DrawItem& item, const Canvas& canvas, double alpha) {
    const Matrix matrix = rasterMatrix(item);
    if (!matrix.invertible()) return;
    if (!matrix.upright()) return paintTurned(item, canvas, matrix, alpha);
    cairo_save(canvas);
    canvas.transform(matrix);
    cairo_set_source_surface(canvas, item.raster->surface.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_BILINEAR);
    cairo_paint_with_alpha(canvas, alpha);
    cairo_restore(canvas);
}

using Corners = std::array<Point, 4>;

/// The corners of the item's clip on the frame's pixels, in turn round its edge.
Corners clipCorners(const DrawItem& item) {
    const Rect& clip = *item.clipRect;
    return {item.matrix * Point{clip.x, clip.y}, item.matrix * Point{clip.right(), clip.y},
            item.matrix * Point{clip.right(), clip.bottom()}, item.matrix * Point{clip.x, clip.bottom()}};
}

/// Whether every edge of the clip runs along the pixel grid, as cairo sees it, to a 256th of a pixel.
bool alongGrid(const Corners& corners) {
    const auto fixed = [](double value) { return std::lround(value * 256); };
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point from = corners[i];
        const Point to = corners[(i + 1) % corners.size()];
        if (fixed(from.x) != fixed(to.x) && fixed(from.y) != fixed(to.y)) return false;
    }
    return true;
}

/// How much of the pixel at `pixel` lies within the parallelogram `corners`, from 0 to 1: the square is cut by each
/// edge in turn and what is left of it measured.
double coverage(const Corners& corners, Point pixel) {
    // Which side is inside depends on whether the matrix mirrors.
    const Point first = corners[1] - corners[0];
    const Point second = corners[2] - corners[1];
    const double orientation = first.x * second.y - first.y * second.x < 0 ? -1 : 1;
    const auto side = [&](std::size_t edge, Point point) {
        const Point from = corners[edge];
        const Point along = corners[(edge + 1) % corners.size()] - from;
        return orientation * (along.x * (point.y - from.y) - along.y * (point.x - from.x));
    };
    // Most pixels lie wholly on one side of every edge.
    const Point centre = pixel + Point{0.5, 0.5};
    bool inside = true;
    for (std::size_t edge = 0; edge < corners.size(); ++edge) {
        const Point along = corners[(edge + 1) % corners.size()] - corners[edge];
        const double reach = (std::abs(along.x) + std::abs(along.y)) / 2;
        const double distance = side(edge, centre);
        if (distance <= -reach) return 0;
        inside = inside && distance >= reach;
    }
    if (inside) return 1;

    std::vector<Point> polygon{pixel, pixel + Point{1, 0}, pixel + Point{1, 1}, pixel + Point{0, 1}};
    std::vector<Point> kept;
    for (std::size_t edge = 0; edge < corners.size() && !polygon.empty(); ++edge) {
        kept.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Point from = polygon[i];
            const Point to = polygon[(i + 1) % polygon.size()];
            const double fromSide = side(edge, from);
            const double toSide = side(edge, to);
            if (fromSide >= 0) kept.push_back(from);
            if ((fromSide < 0) != (toSide < 0)) kept.push_back(from + (to - from) * (fromSide / (fromSide - toSide)));
        }
        std::swap(polygon, kept);
    }
    double area = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point from = polygon[i];
        const Point to = polygon[(i + 1) % polygon.size()];
        area += from.x * to.y - from.y * to.x;
    }
    return std::clamp(std::abs(area) / 2, 0.0, 1.0);
}

/// A clip turned off the pixel grid. cairo's soft edge for a slanted path depends on the part of the surface being
/// painted, so a stripe or a partial repaint would not give the pixels of a full repaint. Instead, what is painted
/// within the clip's box is blended with what lay there before by how much of each pixel the clip covers, worked out
/// on the frame's own pixels.
class SlantedClip {
public:
    /// Clips the canvas to the box around the item's clip; `blend` then applies the slanted edges.
    SlantedClip(const Canvas& canvas, const Corners& corners) : _corners(corners), _target(cairo_get_target(canvas)) {
        cairo_matrix_t ctm;
        cairo_get_matrix(canvas, &ctm);
        _shift = {ctm.x0, ctm.y0};
        Point from;
        Point to;
        cairo_clip_extents(canvas, &from.x, &from.y, &to.x, &to.y);
        const Rect surface{-_shift.x, -_shift.y, static_cast<double>(cairo_image_surface_get_width(_target)),
                           static_cast<double>(cairo_image_surface_get_height(_target))};
        Point low = corners[0];
        Point high = corners[0];
        for (const Point corner : corners) {
            low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
            high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
        }
        _box = Rect::between(low, high)
                   .roundedOut()
                   .intersection(Rect::between(from, to).roundedOut())
                   .intersection(surface);
        canvas.rectangle(_box);
        cairo_clip(canvas);
        if (_box.empty()) return;
        cairo_surface_flush(_target);
        const auto width = static_cast<std::size_t>(_box.width);
        _before.resize(width * static_cast<std::size_t>(_box.height));
        for (int row = 0; row < static_cast<int>(_box.height); ++row)
            std::memcpy(_before.data() + row * width, pixelsAt(row), width * sizeof(std::uint32_t));
    }

    /// Blends what was painted since with what lay there before.
    void blend() const {
        if (_box.empty()) return;
        cairo_surface_flush(_target);
        const auto width = static_cast<int>(_box.width);
        const std::uint32_t* before = _before.data();
        for (int row = 0; row < static_cast<int>(_box.height); ++row) {
            std::uint32_t* pixel = pixelsAt(row);
            for (int column = 0; column < width; ++column, ++pixel, ++before) {
                const double covered = coverage(_corners, {_box.x + column, _box.y + row});
                if (covered == 1) continue;
                const auto weight = static_cast<std::int32_t>(std::lround(covered * 65536));
                std::uint32_t blended = 0;
                for (int shift = 0; shift < 32; shift += 8) {
                    const auto old = static_cast<std::int32_t>(*before >> shift & 0xff);
                    const auto painted = static_cast<std::int32_t>(*pixel >> shift & 0xff);
                    blended |= static_cast<std::uint32_t>(old + (((painted - old) * weight + 32768) >> 16)) << shift;
                }
                *pixel = blended;
            }
        }
        cairo_surface_mark_dirty_rectangle(_target, static_cast<int>(_box.x + _shift.x),
                                           static_cast<int>(_box.y + _shift.y), width, static_cast<int>(_box.height));
    }

private:
    std::uint32_t* pixelsAt(int row) const {
        const auto x = static_cast<std::ptrdiff_t>(_box.x + _shift.x);
        const auto y = static_cast<std::ptrdiff_t>(_box.y + _shift.y) + row;
        return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(_target) +
                                                y * cairo_image_surface_get_stride(_target)) +
               x;
    }

    Corners _corners;
    cairo_surface_t* _target;
    /// From the frame's pixels to the target's.
    Point _shift;
    Rect _box;
    std::vector<std::uint32_t> _before;
};

/// Clips the canvas to the item's clip; a slanted one is given back, to be blended once the content is painted.
std::optional<SlantedClip> clipTo(const DrawItem& item, const Canvas& canvas) {
    if (item.matrix.upright()) {
        const Rect rect = item.matrix * *item.clipRect;
        canvas.rectangle(Rect::between({std::round(rect.x), std::round(rect.y)},
                                       {std::round(rect.right()), std::round(rect.bottom())}));
        cairo_clip(canvas);
        return std::nullopt;
    }
    cairo_matrix_t ctm;
    cairo_get_matrix(canvas, &ctm);
    if (const Corners corners = clipCorners(item); !alongGrid(corners) && shiftedByWholePixels(ctm))
        return std::optional<SlantedClip>(std::in_place, canvas, corners);
    cairo_save(canvas);
    canvas.transform(item.matrix);
    canvas.rectangle(*item.clipRect);
    cairo_restore(canvas);
    cairo_clip(canvas);
    return std::nullopt;
}

void paintItem(const DrawItem& item, const Canvas& canvas, const Rect& region, double alpha);

void paintContent(const DrawItem& item, const Canvas& canvas, const Rect& region, double alpha) {
    std::optional<SlantedClip> slanted;
    if (item.clipRect) {
        cairo_save(canvas);
        slanted = clipTo(item, canvas);
    }
    if (item.raster) paintRaster(item, canvas, alpha);
    for (const auto& child : item.children) paintItem(child, canvas, region, alpha);
    if (item.clipRect) cairo_restore(canvas);
    if (slanted) slanted->blend();
}

template <class Paint>
Surface layer(const Rect& area, Paint paintOn) {
    Surface surface(static_cast<int>(area.width), static_cast<int>(area.height));
    const Canvas canvas(surface);
    cairo_translate(canvas, -area.x, -area.y);
    paintOn(canvas);
    return surface;
}

void paintItem(const DrawItem& item, const Canvas& canvas, const Rect& region, double alpha) {
    if (!item.area.intersects(region)) return;
    alpha *= item.alpha;
    // Parts that fade together are flattened first, or they would show through one another.
    const bool fadesAsGroup = alpha < 1 && item.children.size() + (item.raster ? 1 : 0) > 1;
    if (!fadesAsGroup && item.masks.empty() && item.effects == Effects{})
        return paintContent(item, canvas, region, alpha);

    const Rect area = item.area.intersection(withBlur(region, item.effects));
    const Surface content = layer(area, [&](const Canvas& inner) {
        paintContent(item, inner, area, 1);
        for (const auto& mask : item.masks) {
            const Surface shape = layer(area, [&](const Canvas& stencil) { paintItem(mask, stencil, area, 1); });
            cairo_set_operator(inner, CAIRO_OPERATOR_DEST_IN);
            cairo_set_source_surface(inner, shape.get(), area.x, area.y);
            cairo_paint(inner);
        }
    });
    applyEffects(content, item.effects);
    cairo_set_source_surface(canvas, content.get(), area.x, area.y);
    cairo_paint_with_alpha(canvas, alpha);
}

std::uint64_t mix(std::uint64_t hash, std::uint64_t value) {
    hash = (hash ^ value) * 0x9e3779b97f4a7c15;
    return hash ^ hash >> 29;
}

std::uint64_t mix(std::uint64_t hash, std::initializer_list<double> values) {
    for (const double value : values) hash = mix(hash, std::bit_cast<std::uint64_t>(value));
    return hash;
}

std::uint64_t mix(std::uint64_t hash, const Matrix& m) {
    return mix(hash, {m.a, m.b, m.c, m.d, m.tx, m.ty});
}

void addFootprints(const DrawItem& item, std::uint64_t hash, Point reach, Rect within, std::vector<Footprint>& all) {
    const Effects& fx = item.effects;
    hash = mix(hash, {item.alpha});
    if (fx != Effects{}) {
        hash = mix(hash, {fx.brightness, fx.tint.red, fx.tint.green, fx.tint.blue, fx.tintAmount, fx.saturation,
                          fx.blurX, fx.blurY});
    }
    if (const auto& clip = item.clipRect)
        hash = mix(mix(hash, item.matrix), {clip->x, clip->y, clip->width, clip->height});
    for (const auto& mask : item.masks) {
        for (const auto& part : footprintsOf(mask)) hash = mix(hash, part.hash);
    }
    within = within.intersection(item.area.inflated(reach.x, reach.y));
    if (item.raster) {
        all.push_back(
            {mix(mix(mix(hash, item.graphicId), {item.raster->scale.x, item.raster->scale.y}), rasterMatrix(item)),
             within});
    }
    const Rect blur = withBlur({}, fx);
    for (const auto& child : item.children) addFootprints(child, hash, reach - Point{blur.x, blur.y}, within, all);
}

}  // namespace

DrawItem DrawListBuilder::build(const DisplayObject& root, const Matrix& matrix, const Rect& view) {
    _displayScale = matrix.stretch().x;
    // Swapped and cleared, not made anew, so that their buckets serve again: this runs on every frame.
    std::swap(_lastScales, _scales);
    _scales.clear();
    _settled = {};
    _builtAt = Scheduler::getInstance().now();
    DrawItem item{.matrix = matrix, .restingScale = matrix.stretch()};
    if (!addContent(item, root, view)) item = {};
    RasterCache::getInstance().finish(_displayScale);
    return item;
}

void DrawListBuilder::drawAhead(const DisplayObject& object, const Matrix& matrix, const Rect& view) {
    _ahead = true;
    _displayScale = matrix.stretch().x;
    // Through its parents from the stage down, as a frame's list would reach it; one not yet on the stage is placed
    // as if its topmost parent were.
    std::vector<const DisplayObject*> line;
    for (const DisplayObject* each = object.parent(); each && each != &Stage::getInstance(); each = each->parent())
        line.push_back(each);
    std::ranges::reverse(line);
    DrawItem outer{.matrix = matrix, .restingScale = matrix.stretch()};
    for (const DisplayObject* each : line) {
        const Point resting = each->restingMatrix().stretch();
        outer.matrix = outer.matrix * each->matrix();
        outer.restingScale = {outer.restingScale.x * resting.x, outer.restingScale.y * resting.y};
    }
    // As it will show: whatever now hides it is left aside.
    DrawItem item{.matrix = outer.matrix * object.matrix(), .effects = object};
    if (!item.matrix.invertible()) return;
    const Point resting = object.restingMatrix().stretch();
    item.restingScale = {outer.restingScale.x * resting.x, outer.restingScale.y * resting.y};
    item.effects.blurX *= _displayScale;
    item.effects.blurY *= _displayScale;
    addContent(item, object, withBlur(view, item.effects));
}

std::optional<DrawItem> DrawListBuilder::itemFor(const DisplayObject& object, const DrawItem& outer, const Rect& view) {
    if (!object.isShown() || object.opacity() < FAINTEST) return std::nullopt;
    DrawItem item{.matrix = outer.matrix * object.matrix(), .alpha = object.opacity(), .effects = object};
    if (!item.matrix.invertible()) return std::nullopt;
    const Point resting = object.restingMatrix().stretch();
    item.restingScale = {outer.restingScale.x * resting.x, outer.restingScale.y * resting.y};
    if (item.effects.tintAmount == 0) item.effects.tint = {};
    item.effects.blurX *= _displayScale;
    item.effects.blurY *= _displayScale;
    if (!addContent(item, object, withBlur(view, item.effects))) return std::nullopt;
    item.area = withBlur(item.area, item.effects);
    return item;
}

bool DrawListBuilder::addContent(DrawItem& item, const DisplayObject& object, Rect view) {
    item.clipRect = object.clipRect;
    if (item.clipRect) view = view.intersection((item.matrix * *item.clipRect).roundedOut());
    for (const auto& child : object.children()) {
        if (!child->isMask) continue;
        auto mask = itemFor(*child, item, view);
        if (!mask) return false;
        view = view.intersection(mask->area);
        item.masks.push_back(std::move(*mask));
    }
    if (view.empty()) return false;

    if (object.graphic()) addGraphic(item, object, view);
    for (const auto& child : object.children()) {
        if (auto part = child->isMask ? std::nullopt : itemFor(*child, item, view)) {
            item.area = item.area.united(part->area);
            item.children.push_back(std::move(*part));
        }
    }
    item.area = item.area.intersection(view);
    return !item.area.empty();
}

bool DrawListBuilder::isMoving(const DisplayObject& object, const DrawItem& item) {
    const Point scale = item.matrix.stretch();
    const Duration now = Scheduler::getInstance().now();
    // An object that has just appeared at another scale than its resting one is taken to be on its way there.
    const auto last = _lastScales.find(&object);
    Scaling scaling =
        last != _lastScales.end() ? last->second : Scaling{_lastScales.empty() ? scale : item.restingScale};
    if (!isNearly(scaling.scale.x, scale.x) || !isNearly(scaling.scale.y, scale.y))
        scaling = {scale, now + SETTLING_TIME};
    _scales[&object] = scaling;
    _settled = std::max(_settled, scaling.settlesAt);
    return now < scaling.settlesAt;
}

bool DrawListBuilder::isSettling() const {
    return _builtAt < _settled;
}

void DrawListBuilder::addGraphic(DrawItem& item, const DisplayObject& object, const Rect& view) {
    const Rect ink = object.graphic()->inkBounds();
    const Point scale = item.matrix.stretch();
    // The margin covers snapping to whole pixels and the soft edge of a stretched raster.
    const Rect area = (item.matrix * ink).inflated(3, 3).roundedOut();
    if (ink.empty() || !area.intersects(view)) return;

    item.area = area;
    item.graphicId = object.graphic()->id();
    if (_ahead) {
        // As a frame takes it when it first shows: on its way to its resting scale, unless it is there.
        const bool resting = isNearly(scale.x, item.restingScale.x) && isNearly(scale.y, item.restingScale.y);
        RasterCache::getInstance().requestAhead(
            object.graphic(),
            {scale, resting ? std::nullopt : std::optional(item.restingScale), item.matrix.inverse() * view});
        return;
    }
    item.raster = RasterCache::getInstance().request(
        object.graphic(), {scale, isMoving(object, item) ? std::optional(item.restingScale) : std::nullopt,
                           item.matrix.inverse() * view});
    // The box of a turned raster takes in its empty corners; at an angle met before, only what it inked counts.
    if (const Matrix matrix = rasterMatrix(item); !matrix.upright()) {
        if (const auto inked = TurnedPictures::inked(item.raster, matrix)) item.area = item.area.intersection(*inked);
    }
}

void paint(const DrawItem& item, const Canvas& canvas, const Rect& region) {
    paintItem(item, canvas, region, 1);
}

std::vector<Footprint> footprintsOf(const DrawItem& item) {
    std::vector<Footprint> all;
    addFootprints(item, 0, {}, item.area, all);
    return all;
}

}  // namespace glimmora
