#include "engine/DrawList.h"

#include <cairo.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/PixelEffects.h"
#include "engine/RasterCache.h"
#include "engine/Scheduler.h"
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
    if (ctm.xx == 1 && ctm.yy == 1 && ctm.xy == 0 && ctm.yx == 0 && ctm.x0 == std::round(ctm.x0) &&
        ctm.y0 == std::round(ctm.y0)) {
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

void clipTo(const DrawItem& item, const Canvas& canvas) {
    if (item.matrix.upright()) {
        const Rect rect = item.matrix * *item.clipRect;
        canvas.rectangle(Rect::between({std::round(rect.x), std::round(rect.y)},
                                       {std::round(rect.right()), std::round(rect.bottom())}));
    } else {
        cairo_save(canvas);
        canvas.transform(item.matrix);
        canvas.rectangle(*item.clipRect);
        cairo_restore(canvas);
    }
    cairo_clip(canvas);
}

void paintItem(const DrawItem& item, const Canvas& canvas, const Rect& region, double alpha);

void paintContent(const DrawItem& item, const Canvas& canvas, const Rect& region, double alpha) {
    if (item.clipRect) {
        cairo_save(canvas);
        clipTo(item, canvas);
    }
    if (item.raster) paintRaster(item, canvas, alpha);
    for (const auto& child : item.children) paintItem(child, canvas, region, alpha);
    if (item.clipRect) cairo_restore(canvas);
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
