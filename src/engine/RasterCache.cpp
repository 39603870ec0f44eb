#include "engine/RasterCache.h"

#include <malloc.h>
#include <zstd.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/Parallel.h"

namespace glimmora {
namespace {

/// Each stripe reads its share of the vector art anew, so they must not be too thin.
constexpr double STRIPE_PIXELS = 40'000;
constexpr double MOST_STRIPES = 16;
/// Magnified by more than this, a graphic is unlikely to be seen whole.
constexpr double CLOSE_UP = 1.5;
/// Shrunk by more than this, a raster looks ragged.
constexpr double MOST_SHRINK = 2.5;
/// Of the budget, packed rasters take no more than this; the rest is for rasters ready to paint. Over the first
/// week, half the budget saves drawing 43 % of the pixels, and more saves little more.
constexpr double PACKED_SHARE = 0.5;
/// One of the quick levels: flat colours on a clear ground still pack to a twelfth.
constexpr int PACKING_LEVEL = -3;

bool isSame(double have, double want) {
    return std::abs(have - want) <= want * 1e-4;
}

/// Large enough to be stretched for a frame without looking soft.
bool suffices(Point have, Point want) {
    constexpr double MOST_STRETCH = 1.3;
    return have.x * MOST_STRETCH >= want.x && have.y * MOST_STRETCH >= want.y;
}

Point scaleFor(const RasterCache::Need& need) {
    if (!need.heading) return need.scale;
    if (suffices(*need.heading, need.scale)) return *need.heading;
    // It is growing beyond its resting size and will soon need more, so it gets the next power of two at once.
    const double rounded = std::exp2(std::ceil(std::log2(std::max(need.scale.x, need.scale.y) / 1.15)));
    return {rounded, rounded};
}

}  // namespace

RasterCache::RasterCache() {
    // Left to itself the allocator keeps rasters on its heap, and the holes they leave grow as large as the cache.
    // Mapped one by one, they go back to the system. A stripe's passing layers stay below the threshold.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
}

std::shared_ptr<const Raster> RasterCache::request(const std::shared_ptr<const Graphic>& graphic, const Need& need) {
    Entry* found = find(graphic->id(), need);
    Entry& entry = found ? *found : make(graphic, need);
    entry.lastUse = _round;
    if (entry.packed) unpack(entry);

    // Of a close-up only the part in view is drawn. Anything else is drawn whole, so that it scrolls without a hitch.
    const Raster& raster = *entry.raster;
    const Matrix toPixels{raster.scale.x, 0, 0, raster.scale.y, -raster.offset.x, -raster.offset.y};
    const bool closeUp = raster.scale.y > CLOSE_UP * _displayScale;
    const Rect wanted = closeUp ? (toPixels * need.visible).inflated(2, 2) : raster.pixelArea();
    std::erase_if(entry.missing, [&](const Rect& stripe) {
        if (stripe.intersects(wanted)) _jobs.push_back({graphic, entry.raster, stripe});
        return stripe.intersects(wanted);
    });
    return entry.raster;
}

RasterCache::Entry* RasterCache::find(std::uint64_t graphicId, const Need& need) {
    Entry* smallest = nullptr;
    for (auto [at, end] = _entries.equal_range(graphicId); at != end; ++at) {
        Entry& entry = at->second;
        if (isSame(entry.scale.x, need.scale.x) && isSame(entry.scale.y, need.scale.y)) return &entry;
        const bool usable = !entry.packed && need.heading && suffices(entry.scale, need.scale) &&
                            entry.scale.x <= scaleFor(need).x * MOST_SHRINK;
        if (usable && (!smallest || entry.scale.x < smallest->scale.x)) smallest = &entry;
    }
    return smallest;
}

RasterCache::Entry& RasterCache::make(const std::shared_ptr<const Graphic>& graphic, const Need& need) {
    const Point scale = scaleFor(need);
    const auto raster = std::make_shared<Raster>(graphic->blankRaster(scale));
    _bytes += raster->surface.byteSize();
    const Rect area = raster->pixelArea();
    const double pixels = area.width * area.height;
    const double pixelsEach = std::max(std::min(STRIPE_PIXELS, pixels / graphic->intricacy()), pixels / MOST_STRIPES);
    auto stripes = graphic->isThreadSafe() ? stripesOf(area, pixelsEach) : std::vector{area};
    return _entries.emplace(graphic->id(), Entry{scale, raster, graphic, std::move(stripes)})->second;
}

std::shared_ptr<const Graphic> RasterCache::shared(const std::string& key,
                                                   const std::function<std::shared_ptr<const Graphic>()>& make) {
    if (const auto found = _kept.find(key); found != _kept.end()) {
        found->second.lastUse = _round;
        return found->second.graphic;
    }
    auto graphic = make();
    if (graphic) {
        _kept.emplace(key, Kept{graphic, _round});
        _bytes += graphic->byteSize();
    }
    return graphic;
}

void RasterCache::unpack(Entry& entry) {
    Packed& packed = *entry.packed;
    entry.raster = std::make_shared<Raster>(Raster{Surface(packed.width, packed.height), packed.scale, packed.offset});
    _bytes += entry.raster->surface.byteSize() - packed.bytes.size();
    _packedBytes -= packed.bytes.size();
    _unpacking.emplace_back(entry.raster, std::move(packed.bytes));
    entry.packed.reset();
}

void RasterCache::finish(double displayScale) {
    _displayScale = displayScale;
    if (!_jobs.empty() || !_unpacking.empty()) {
        runJobs();
        _jobs.clear();
        _unpacking.clear();
        trim(static_cast<std::size_t>(STAGE_BUDGET * std::max(1.0, displayScale * displayScale)));
    }
    ++_round;
}

void RasterCache::runJobs() {
    // Unpacked first: a raster may also have stripes that were never drawn.
    if (!_unpacking.empty()) {
        std::vector<std::function<void()>> unpacking;
        for (const auto& [raster, bytes] : _unpacking) {
            unpacking.emplace_back([pixels = raster->surface.pixels(), size = raster->surface.byteSize(),
                                    from = bytes.data(),
                                    length = bytes.size()] { ZSTD_decompress(pixels, size, from, length); });
        }
        runInParallel(unpacking);
        for (const auto& unpacked : _unpacking) unpacked.first->surface.markChanged();
    }

    // The dearest go first, so that no core is left with a long one at the end.
    std::ranges::stable_sort(_jobs, std::greater(),
                             [](const Job& job) { return job.stripe.width * job.stripe.height; });
    std::vector<std::function<void()>> anywhere;
    std::vector<std::function<void()>> here;
    for (const Job& job : _jobs) {
        (job.graphic->isThreadSafe() ? anywhere : here).emplace_back([&job] {
            job.graphic->fill(*job.raster, job.stripe);
        });
    }
    runInParallel(anywhere, [&here] {
        for (const auto& job : here) job();
    });
    for (const Job& job : _jobs) job.raster->surface.markChanged();
}

void RasterCache::trim(std::size_t budget) {
    const auto drop = [this](auto entry) {
        const Entry& dropped = entry->second;
        const std::size_t size = dropped.packed ? dropped.packed->bytes.size() : dropped.raster->surface.byteSize();
        _bytes -= size;
        if (dropped.packed) _packedBytes -= size;
        return _entries.erase(entry);
    };
    for (auto entry = _entries.begin(); entry != _entries.end();) {
        entry = entry->second.graphic.expired() ? drop(entry) : std::next(entry);
    }

    // Those that have rested longest are packed, as many at once as the budget asks for.
    std::vector<Entry*> resting;
    for (auto& [id, entry] : _entries) {
        if (!entry.packed && entry.lastUse != _round) resting.push_back(&entry);
    }
    std::ranges::sort(resting, std::greater(), &Entry::lastUse);
    while (_bytes > budget && !resting.empty()) {
        std::vector<Entry*> packing;
        for (std::size_t freed = 0; _bytes - freed > budget && !resting.empty(); resting.pop_back()) {
            packing.push_back(resting.back());
            freed += resting.back()->raster->surface.byteSize();
        }
        pack(packing);
    }

    // Then packed rasters go, and pictures that nothing shows, oldest first.
    for (auto& [key, kept] : _kept) {
        if (kept.graphic.use_count() > 1) kept.lastUse = _round;
    }
    const auto packedBudget = static_cast<std::size_t>(static_cast<double>(budget) * PACKED_SHARE);
    while (_bytes > budget || _packedBytes > packedBudget) {
        auto oldest = _entries.end();
        for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
            if (entry->second.packed && (oldest == _entries.end() || entry->second.lastUse < oldest->second.lastUse))
                oldest = entry;
        }
        auto oldestKept = _kept.end();
        for (auto kept = _kept.begin(); kept != _kept.end() && _bytes > budget; ++kept) {
            if (kept->second.graphic.use_count() == 1 &&
                (oldestKept == _kept.end() || kept->second.lastUse < oldestKept->second.lastUse))
                oldestKept = kept;
        }
        if (oldestKept != _kept.end() &&
            (oldest == _entries.end() || oldestKept->second.lastUse < oldest->second.lastUse)) {
            _bytes -= oldestKept->second.graphic->byteSize();
            _kept.erase(oldestKept);
        } else if (oldest != _entries.end()) {
            drop(oldest);
        } else {
            return;
        }
    }
}

void RasterCache::pack(const std::vector<Entry*>& entries) {
    std::vector<std::function<void()>> jobs;
    for (Entry* entry : entries) {
        const Raster& raster = *entry->raster;
        entry->packed = Packed{{}, raster.surface.width(), raster.surface.height(), raster.scale, raster.offset};
        jobs.emplace_back(
            [pixels = raster.surface.pixels(), size = raster.surface.byteSize(), &packed = *entry->packed] {
                const std::size_t bound = ZSTD_compressBound(size);
                const auto bytes = std::make_unique_for_overwrite<char[]>(bound);
                const std::size_t used = ZSTD_compress(bytes.get(), bound, pixels, size, PACKING_LEVEL);
                if (!ZSTD_isError(used)) packed.bytes.assign(bytes.get(), used);
            });
    }
    runInParallel(jobs);
    for (Entry* entry : entries) {
        // Should memory have run short, it stays as it was.
        if (entry->packed->bytes.empty()) {
            entry->packed.reset();
            continue;
        }
        _bytes -= entry->raster->surface.byteSize() - entry->packed->bytes.size();
        _packedBytes += entry->packed->bytes.size();
        entry->raster.reset();
    }
}

}  // namespace glimmora
