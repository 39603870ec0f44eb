#include "engine/RasterCache.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Parallel.h"

namespace glimmora {
namespace {

/// Each stripe reads its share of the vector art anew, so they must not be too thin.
constexpr double STRIPE_PIXELS = 40'000;

bool isSame(double have, double want) {
    return std::abs(have - want) <= want * 1e-4;
}

/// Close enough to be stretched for a frame without looking soft or ragged.
bool isNear(double have, double want) {
    return have >= want / 1.3 && have <= want * 3;
}

}  // namespace

std::shared_ptr<const Raster> RasterCache::request(const std::shared_ptr<const Graphic>& graphic, Point scale,
                                                   bool moving) {
    Entry* best = nullptr;
    for (auto [at, end] = _entries.equal_range(graphic->id()); at != end; ++at) {
        Entry& entry = at->second;
        if (isSame(entry.scale.x, scale.x) && isSame(entry.scale.y, scale.y)) {
            best = &entry;
            break;
        }
        const double larger = std::max(scale.x, scale.y);
        const bool usable = moving && isNear(std::max(entry.scale.x, entry.scale.y), larger) &&
                            entry.scale.x >= scale.x / 1.3 && entry.scale.y >= scale.y / 1.3;
        if (usable && (!best || entry.scale.x < best->scale.x)) best = &entry;
    }
    if (!best) {
        // Whatever is growing or flipping will soon need more, so it gets the next power of two at once.
        if (moving) scale.x = scale.y = std::exp2(std::ceil(std::log2(std::max(scale.x, scale.y) / 1.15)));
        best = &_entries.emplace(graphic->id(), Entry{scale, std::make_shared<Raster>(), graphic})->second;
        _jobs.push_back({graphic, scale, best->raster});
    }
    best->lastUse = _round;
    return best->raster;
}

void RasterCache::finish(double displayScale) {
    if (!_jobs.empty()) {
        runJobs();
        for (const auto& job : std::exchange(_jobs, {})) _bytes += job.raster->surface.byteSize();
        trim(static_cast<std::size_t>(STAGE_BUDGET * std::max(1.0, displayScale * displayScale)));
    }
    ++_round;
}

void RasterCache::runJobs() {
    std::vector<std::function<void()>> stripes;
    for (const Job& job : _jobs) {
        *job.raster = job.graphic->blankRaster(job.scale);
        if (!job.graphic->isThreadSafe()) continue;
        for (const Rect& part : stripesOf(job.raster->pixelArea(), STRIPE_PIXELS)) {
            stripes.emplace_back([&job, part] { job.graphic->fill(*job.raster, part); });
        }
    }
    runInParallel(stripes, [this] {
        for (const Job& job : _jobs) {
            if (!job.graphic->isThreadSafe()) job.graphic->fill(*job.raster, job.raster->pixelArea());
        }
    });
    for (const Job& job : _jobs) job.raster->surface.markChanged();
}

void RasterCache::trim(std::size_t budget) {
    const auto drop = [this](auto entry) {
        _bytes -= entry->second.raster->surface.byteSize();
        return _entries.erase(entry);
    };
    for (auto entry = _entries.begin(); entry != _entries.end();) {
        entry = entry->second.graphic.expired() ? drop(entry) : std::next(entry);
    }
    while (_bytes > budget) {
        const auto oldest =
            std::ranges::min_element(_entries, {}, [](const auto& entry) { return entry.second.lastUse; });
        if (oldest->second.lastUse == _round) return;
        drop(oldest);
    }
}

}  // namespace glimmora
