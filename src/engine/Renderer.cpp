#include "engine/Renderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "engine/Clip.h"
#include "engine/Parallel.h"
#include "engine/RasterCache.h"
#include "engine/Scheduler.h"
#include "engine/Stage.h"
#include "engine/TurnedPictures.h"

namespace glimmora {
namespace {

/// With more changed patches than this, one pass over all of them is quicker.
constexpr std::size_t MOST_PATCHES = 32;
/// Less than this is painted sooner than another thread wakes; the layers of much more would not stay in its cache.
constexpr double STRIPE_PIXELS = 40'000;
/// Up to this many changed pixels a frame is painted on this thread alone. Each helper that wakes costs more
/// CPU time than its share of the work saves, and a page that idles with something moving repaints about this
/// much on every tick; half the stage at its own size takes a few milliseconds on one core.
constexpr double ALONE_PIXELS = 320'000;

/// The screens being drawn, the first made first.
std::vector<const Renderer*>& screens() {
    static std::vector<const Renderer*> all;
    return all;
}

Matrix fitOf(const Surface& picture) {
    return Matrix::scaling(static_cast<double>(picture.width()) / Stage::WIDTH,
                           static_cast<double>(picture.height()) / Stage::HEIGHT);
}

void addPatch(std::vector<Rect>& patches, Rect patch) {
    if (patch.empty()) return;
    for (auto other = patches.begin(); other != patches.end();) {
        if (other->intersects(patch) || patches.size() >= MOST_PATCHES) {
            patch = patch.united(*other);
            patches.erase(other);
            other = patches.begin();
        } else {
            ++other;
        }
    }
    patches.push_back(patch);
}

/// Gives the footprints of `frame` that `other` has too; the rest become patches.
std::vector<const Footprint*> keptIn(const std::vector<Footprint>& frame, const std::vector<Footprint>& other,
                                     std::vector<Rect>& patches) {
    std::unordered_map<std::uint64_t, int> available;
    for (const auto& footprint : other) ++available[footprint.hash];
    std::vector<const Footprint*> kept;
    for (const auto& footprint : frame) {
        if (available[footprint.hash]-- > 0) {
            kept.push_back(&footprint);
        } else {
            addPatch(patches, footprint.area);
        }
    }
    return kept;
}

std::vector<Rect> differences(const std::vector<Footprint>& before, const std::vector<Footprint>& now) {
    std::vector<Rect> patches;
    if (std::ranges::equal(before, now, {}, &Footprint::hash, &Footprint::hash)) return patches;
    const auto oldOrder = keptIn(before, now, patches);
    const auto newOrder = keptIn(now, before, patches);
    for (std::size_t i = 0; i < newOrder.size(); ++i) {
        if (oldOrder[i]->hash != newOrder[i]->hash) addPatch(patches, newOrder[i]->area);
    }
    return patches;
}

}  // namespace

Renderer::Renderer(int width, int height) : _picture(width, height) {
    screens().push_back(this);
}

Renderer::~Renderer() {
    std::erase(screens(), this);
}

void Renderer::drawAhead(const DisplayObject& object) {
    if (screens().empty()) return;
    const Surface& picture = screens().front()->_picture;
    const Rect view{0, 0, static_cast<double>(picture.width()), static_cast<double>(picture.height())};
    DrawListBuilder().drawAhead(object, fitOf(picture), view);
}

void Renderer::drawAhead(Clip& clip, const Frame& frame) {
    clip.whileOn(frame, [&clip] { drawAhead(clip); });
}

void Renderer::forgetAhead(const Graphic& graphic) {
    if (!screens().empty()) RasterCache::getInstance().letGoAhead(graphic.id());
}

std::vector<Rect> Renderer::update(bool touched) {
    const Scheduler& clock = Scheduler::getInstance();
    if (!touched && _shown && _clock == &clock && _stirs == clock.stirs() && !_builder.isSettling()) return {};
    return render();
}

std::vector<Rect> Renderer::render() {
    _clock = &Scheduler::getInstance();
    _stirs = _clock->stirs();
    const Rect view{0, 0, static_cast<double>(_picture.width()), static_cast<double>(_picture.height())};
    const DrawItem frame = _builder.build(Stage::getInstance(), fitOf(_picture), view);

    auto footprints = footprintsOf(frame);
    auto patches = _shown ? differences(*_shown, footprints) : std::vector{view};
    _shown = std::move(footprints);
    repaint(frame, patches);
    return patches;
}

void Renderer::repaint(const DrawItem& frame, const std::vector<Rect>& patches) const {
    std::vector<std::function<void()>> jobs;
    double pixels = 0;
    for (const Rect& patch : patches) {
        pixels += patch.width * patch.height;
        for (const Rect& part : stripesOf(patch, STRIPE_PIXELS)) {
            jobs.emplace_back([this, &frame, part] {
                const Canvas canvas(_picture, part);
                cairo_paint(canvas);
                paint(frame, canvas, part);
            });
        }
    }
    if (pixels > ALONE_PIXELS) {
        runInParallel(jobs);
    } else {
        for (const auto& job : jobs) job();
    }
    _picture.markChanged();
    TurnedPictures::makeAhead();
}

Surface Renderer::snapshot(const DisplayObject& object, const Rect& area, double scale) {
    const Rect view{0, 0, std::ceil(area.width * scale), std::ceil(area.height * scale)};
    const Matrix matrix = Matrix::scaling(scale, scale) * Matrix::translation(-area.x, -area.y);
    Surface surface(static_cast<int>(view.width), static_cast<int>(view.height));
    paint(DrawListBuilder().build(object, matrix, view), Canvas(surface), view);
    return surface;
}

}  // namespace glimmora
