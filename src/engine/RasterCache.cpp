#include "engine/RasterCache.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <utility>

namespace glimmora {
namespace {

constexpr unsigned MOST_THREADS = 6;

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
    const auto run = [](const Job& job) { *job.raster = job.graphic->rasterise(job.scale); };
    const auto local = std::ranges::stable_partition(_jobs, [](const Job& job) { return job.graphic->isThreadSafe(); });
    const std::size_t shared = _jobs.size() - local.size();

    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < shared; i = next++) run(_jobs[i]);
    };
    std::vector<std::jthread> workers;
    const std::size_t threads =
        std::min<std::size_t>({MOST_THREADS, std::thread::hardware_concurrency(), shared, _jobs.size() - 1});
    for (std::size_t i = 0; i < threads; ++i) workers.emplace_back(work);
    std::ranges::for_each(local, run);
    work();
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
