/*
 * Turns filled rectangles, picture files and stills of other objects into graphics that a display
 * object can show. Pictures go through `RasterCache` under text keys: package files by name,
 * pictures given as bytes by the caller's key and the size asked for. `loadAhead` fills the same
 * entries that `loadNow` looks up, so it is meant to run before it. `load` is `loadNow` put off by
 * a timer.
 */
#include "engine/Bitmap.h"

#include <cairo.h>

#include <algorithm>

#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Package.h"
#include "engine/Parallel.h"
#include "engine/RasterCache.h"
#include "engine/Renderer.h"

namespace glimmora {
namespace {

class RectGraphic final : public Graphic {
public:
    RectGraphic(const Rect& rect, const Color& color) : _rect(rect), _color(color) {}
    Rect bounds() const override { return _rect; }

private:
    void draw(const Canvas& canvas) const override {
        canvas.setColor(_color);
        canvas.rectangle(_rect);
        cairo_fill(canvas);
    }

    Rect _rect;
    Color _color;
};

// Shows a surface whose pixels are denser than units by a factor: 800 pixels at density 2 are 400
// units wide.
class PictureGraphic final : public Graphic {
public:
    PictureGraphic(Surface surface, double pixelsPerUnit) : _surface(std::move(surface)), _density(pixelsPerUnit) {}
    Rect bounds() const override { return {0, 0, _surface.width() / _density, _surface.height() / _density}; }
    std::size_t byteSize() const override { return _surface.byteSize(); }

private:
    void draw(const Canvas& canvas) const override {
        // The outline is laid down in units before the scaling, which is there only to map the
        // surface's pixels onto it.
        canvas.rectangle(bounds());
        cairo_scale(canvas, 1 / _density, 1 / _density);
        cairo_set_source_surface(canvas, _surface.get(), 0, 0);
        // Repeats the border pixels outwards, so that the edges do not blend with transparency
        // when the picture is scaled. It applies to the current source, so it has to follow the
        // call that sets it.
        cairo_pattern_set_extend(cairo_get_source(canvas), CAIRO_EXTEND_PAD);
        cairo_fill(canvas);
    }

    Surface _surface;
    double _density;
};

/// The picture in `bytes`, or null when they are none.
std::shared_ptr<const Graphic> pictureOf(std::string_view bytes, int width = Surface::LONGEST_DECODED,
                                         int height = Surface::LONGEST_DECODED) {
    const auto surface = Surface::decodeMiddle(bytes, width, height);
    return surface ? std::make_shared<PictureGraphic>(*surface, 1) : nullptr;
}

/// A picture of the package, as `RasterCache` keeps it, and as it is decoded.
std::string packageKey(const std::string& packageFile) {
    return "picture " + packageFile;
}

std::shared_ptr<const Graphic> packagePicture(const std::string& packageFile) {
    return pictureOf(Package::getInstance().read(packageFile).value_or(""));
}

// The size is part of the key because each size cuts a different middle out of the same picture.
// The first word keeps these keys apart from those of package files.
std::string keyOf(const std::string& key, int width, int height) {
    return "middle " + std::to_string(width) + "x" + std::to_string(height) + " " + key;
}

}  // namespace

Shape::Shape(const Rect& rect, const Color& color) : DisplayObject(std::make_shared<RectGraphic>(rect, color)) {}

std::unique_ptr<Bitmap> Bitmap::capture(const DisplayObject& source, const Rect& area) {
    // Twice the stage's density keeps the still sharp in a large window.
    constexpr double DENSITY = 2;
    auto bitmap = std::make_unique<Bitmap>();
    // The density is given twice: to render a 300 by 200 area into 600 by 400 pixels, and to show
    // those as 300 by 200 units again.
    bitmap->setGraphic(std::make_shared<PictureGraphic>(Renderer::snapshot(source, area, DENSITY), DENSITY));
    return bitmap;
}

void Bitmap::load(std::string packageFile, std::function<void(bool)> done) {
    // Drops a load still waiting, so that its callback is not called and its picture cannot
    // replace the later one.
    _loading.cancel();
    _loading = after(0ms, [this, file = std::move(packageFile), done = std::move(done)] {
        const bool loaded = loadNow(file);
        if (!loaded && !file.empty()) logging::warn("the picture " + file + " cannot be read");
        if (done) done(loaded);
    });
}

bool Bitmap::loadNow(const std::string& packageFile) {
    auto picture =
        RasterCache::getInstance().shared(packageKey(packageFile), [&] { return packagePicture(packageFile); });
    const bool loaded = picture != nullptr;
    // Set even when null, which clears the picture shown before.
    setGraphic(std::move(picture));
    return loaded;
}

void Bitmap::loadAhead(const std::vector<std::string>& packageFiles) {
    RasterCache& cache = RasterCache::getInstance();
    std::vector<std::string> missing;
    for (const std::string& file : packageFiles) {
        // A file listed twice is taken once, so that two cores do not decode the same picture.
        if (!file.empty() && std::ranges::find(missing, file) == missing.end() && !cache.kept(packageKey(file)))
            missing.push_back(file);
    }
    // A single picture gains nothing from several cores and is left to `loadNow`.
    if (missing.size() < 2) return;
    // Sized before the jobs start, so that each writes to a slot of its own and no lock is needed.
    // The jobs refer to these local vectors, so all of them must have finished when
    // `runInParallel` returns.
    std::vector<std::shared_ptr<const Graphic>> pictures(missing.size());
    std::vector<std::function<void()>> jobs;
    for (std::size_t i = 0; i < missing.size(); ++i) {
        jobs.emplace_back([&missing, &pictures, i] {
            try {
                pictures[i] = packagePicture(missing[i]);
            } catch (...) {
                // `loadNow` tries it again.
            }
        });
    }
    runInParallel(jobs);
    // The cache is filled here on the calling thread, after the parallel part.
    for (std::size_t i = 0; i < missing.size(); ++i) cache.shared(packageKey(missing[i]), [&] { return pictures[i]; });
}

// The bytes are not part of the cache key, so one `key` must stand for the same picture each time.
// A failure clears what was shown, whereas a failed `reuse` leaves it.
bool Bitmap::decode(const std::string& key, std::string_view bytes, int width, int height) {
    setGraphic(
        RasterCache::getInstance().shared(keyOf(key, width, height), [&] { return pictureOf(bytes, width, height); }));
    return graphic() != nullptr;
}

bool Bitmap::reuse(const std::string& key, int width, int height) {
    auto picture = RasterCache::getInstance().kept(keyOf(key, width, height));
    if (!picture) return false;
    setGraphic(std::move(picture));
    return true;
}

void Bitmap::fitInto(const Rect& frame) {
    const Rect size = localBounds();
    if (size.empty()) return;
    // The smaller ratio makes both sides fit. A 400 by 200 picture in a 100 by 100 frame at the
    // origin gets min(0.25, 0.5) = 0.25.
    setScale(std::min(frame.width / size.width, frame.height / size.height));
    // Needs the new scale, so it comes second. In that example the centre (200, 100) scales to
    // (50, 25), and (50, 50) less that puts the corner at (0, 25).
    setPosition(frame.centre() - size.centre() * scaleX);
}

}  // namespace glimmora
