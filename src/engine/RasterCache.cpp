#include "engine/RasterCache.h"

#include <cairo.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/Parallel.h"

namespace glimmora {
namespace {

/// Each stripe reads its share of the vector art anew, so they must not be too thin: a new page brings enough
/// graphics to keep every core busy with stripes four times as thick as 40,000 pixels, and takes less CPU so.
constexpr double STRIPE_PIXELS = 160'000;
constexpr double MOST_STRIPES = 16;
/// Magnified by more than this, a graphic is unlikely to be seen whole.
constexpr double CLOSE_UP = 1.5;
/// Shrunk by more than this, a raster looks ragged.
constexpr double MOST_SHRINK = 2.5;
/// What is drawn ahead may take this share of the budget again, on top of it.
constexpr std::size_t AHEAD_SHARE = 2;
/// Once this much has been dropped, the free pages of the heap go back to the system.
constexpr std::size_t GIVE_BACK = std::size_t{8} << 20;

/// A new raster's memory comes fresh from the system, its pages all mapped to one page of zeros. Drawing reads each
/// pixel before it writes it, so each page would be copied at the first write, and every core running the game
/// told to forget the old mapping, while the others drawing that raster wait for the same lock. The stripe's zeros
/// are written first (a stripe is whole rows), so each page is the raster's own from the first touch.
void fillStripe(const Graphic& graphic, const Raster& raster, const Rect& stripe) {
    cairo_surface_t* surface = raster.surface.get();
    const int stride = cairo_image_surface_get_stride(surface);
    std::memset(cairo_image_surface_get_data(surface) + static_cast<std::ptrdiff_t>(stripe.y) * stride, 0,
                static_cast<std::size_t>(stripe.height) * stride);
    graphic.fill(raster, stripe);
}

std::size_t budgetFor(double displayScale) {
    return static_cast<std::size_t>(RasterCache::STAGE_BUDGET * std::max(1.0, displayScale * displayScale));
}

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
    // Blocks up to a picture's size come from the heap, where the next one of a like size takes the same pages again:
    // a fresh mapping costs the kernel a fault for every page touched, and a lesson decodes picture after picture.
    // Larger rasters, such as the whole stage, are mapped one by one and go straight back to the system. The holes
    // that dropped rasters leave in the heap are given back in `trim`.
    mallopt(M_MMAP_THRESHOLD, 2 << 20);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
}

std::shared_ptr<const Raster> RasterCache::request(const std::shared_ptr<const Graphic>& graphic, const Need& need) {
    Entry* found = find(graphic->id(), need);
    if (found && found->aside) {
        // Only now does it come into the budget, as if it were made now.
        found->aside = false;
        _asideBytes -= found->raster->surface.byteSize();
        admit(*found);
    }
    Entry& entry = found ? *found : admit(add(graphic, scaleFor(need), graphic->blankRaster(scaleFor(need))));
    entry.lastUse = _round;
    entry.heldUntil = {};

    const Rect part = wanted(*entry.raster, need);
    takeOver(entry, graphic);
    std::erase_if(entry.missing, [&](const Rect& stripe) {
        if (!stripe.intersects(part)) return false;
        // Other cores draw it while this one goes on with the frame.
        if (graphic->isThreadSafe()) {
            startInParallel([graphic, raster = entry.raster, stripe] { fillStripe(*graphic, *raster, stripe); },
                            graphic->cost(*entry.raster, stripe));
        }
        _jobs.push_back({graphic, entry.raster, stripe});
        return true;
    });
    entry.raster->whole = entry.missing.empty();
    return entry.raster;
}

Rect RasterCache::wanted(const Raster& raster, const Need& need) const {
    // Of a close-up only the part in view is drawn. Anything else is drawn whole, so that it scrolls without a hitch.
    const Matrix toPixels{raster.scale.x, 0, 0, raster.scale.y, -raster.offset.x, -raster.offset.y};
    const bool closeUp = raster.scale.y > CLOSE_UP * _displayScale;
    return closeUp ? (toPixels * need.visible).inflated(2, 2) : raster.pixelArea();
}

/// A raster is never read while a stripe of it is being drawn, so all the stripes drawn ahead are finished before the
/// frame paints: those not yet begun by this frame's helpers, the others by whoever has begun them.
void RasterCache::takeOver(Entry& entry, const std::shared_ptr<const Graphic>& graphic) {
    for (const auto& stripe : entry.ahead) {
        if (stripe->state.load(std::memory_order_acquire) != Ahead::DONE) {
            startInParallel([graphic, raster = entry.raster, stripe] { stripe->draw(*graphic, *raster); },
                            graphic->cost(*entry.raster, stripe->stripe));
        }
        _awaited.push_back({stripe, entry.raster});
    }
    entry.ahead.clear();
}

std::shared_ptr<const Raster> RasterCache::requestAhead(const std::shared_ptr<const Graphic>& graphic,
                                                        const Need& need) {
    if (!graphic->isThreadSafe()) return nullptr;
    Entry* found = find(graphic->id(), need);
    // What the frames have made is theirs alone: drawing more of it, or holding it, would change what they draw and
    // what they drop.
    if (found && !found->aside) return found->raster;
    if (!found) {
        // Outside the budget, so that what the frames keep is just what they would have kept without it.
        Raster blank = graphic->blankRaster(scaleFor(need));
        const std::size_t size = blank.surface.byteSize();
        if (_asideBytes + size > budgetFor(_displayScale) / AHEAD_SHARE) return nullptr;
        found = &add(graphic, scaleFor(need), std::move(blank));
        found->aside = true;
        _asideBytes += size;
    }
    Entry& entry = *found;
    entry.heldUntil = Scheduler::getInstance().now() + HOLD;
    const Rect part = wanted(*entry.raster, need);
    std::erase_if(entry.missing, [&](const Rect& stripe) {
        if (!stripe.intersects(part)) return false;
        // Each raster drawn ahead moves on a stripe in turn: whichever of the screens foreseen comes, its rasters are
        // about as far along.
        auto ahead = std::make_shared<Ahead>(stripe);
        startInBackground([graphic, raster = entry.raster, ahead] { ahead->draw(*graphic, *raster); },
                          graphic->cost(*entry.raster, stripe), entry.ahead.size());
        entry.ahead.push_back(std::move(ahead));
        return true;
    });
    return entry.raster;
}

void RasterCache::letGoAhead(std::uint64_t graphicId) {
    for (auto [at, end] = _entries.equal_range(graphicId); at != end;) {
        const auto next = std::next(at);
        if (at->second.aside) drop(at);
        at = next;
    }
}

void RasterCache::Ahead::draw(const Graphic& graphic, const Raster& raster) {
    int waiting = WAITING;
    if (!state.compare_exchange_strong(waiting, DRAWING, std::memory_order_acquire)) return;
    fillStripe(graphic, raster, stripe);
    state.store(DONE, std::memory_order_release);
    state.notify_all();
}

void RasterCache::Ahead::cancel() {
    int waiting = WAITING;
    state.compare_exchange_strong(waiting, DONE, std::memory_order_relaxed);
}

void RasterCache::Ahead::await() const {
    for (int now = state.load(std::memory_order_acquire); now != DONE; now = state.load(std::memory_order_acquire))
        state.wait(now, std::memory_order_acquire);
}

RasterCache::Entry* RasterCache::find(std::uint64_t graphicId, const Need& need) {
    const Point made = scaleFor(need);
    Entry* smallest = nullptr;
    Entry* heldAside = nullptr;
    for (auto [at, end] = _entries.equal_range(graphicId); at != end; ++at) {
        Entry& entry = at->second;
        // What is held aside is found only where the frame it was held for would have made it.
        if (entry.aside) {
            if (isSame(entry.scale.x, made.x) && isSame(entry.scale.y, made.y)) heldAside = &entry;
            continue;
        }
        if (isSame(entry.scale.x, need.scale.x) && isSame(entry.scale.y, need.scale.y)) return &entry;
        const bool usable = need.heading && suffices(entry.scale, need.scale) && entry.scale.x <= made.x * MOST_SHRINK;
        if (usable && (!smallest || entry.scale.x < smallest->scale.x)) smallest = &entry;
    }
    return smallest ? smallest : heldAside;
}

RasterCache::Entry& RasterCache::admit(Entry& entry) {
    // Room is made before it counts, not after: a new page's rasters would otherwise come on top of a full budget.
    // Being in use in this frame, it is not what makes room.
    entry.lastUse = _round;
    const std::size_t size = entry.raster->surface.byteSize();
    const std::size_t budget = budgetFor(_displayScale);
    trim(budget - std::min(budget, size), lastFrame());
    _bytes += size;
    entry.made = ++_made;
    return entry;
}

RasterCache::Entry& RasterCache::add(const std::shared_ptr<const Graphic>& graphic, Point scale, Raster blank) {
    const auto raster = std::make_shared<Raster>(std::move(blank));
    const Rect area = raster->pixelArea();
    const double pixels = area.width * area.height;
    const double pixelsEach = std::max(std::min(STRIPE_PIXELS, pixels / graphic->intricacy()), pixels / MOST_STRIPES);
    auto stripes = graphic->fillsInParts() ? stripesOf(area, pixelsEach) : std::vector{area};
    return _entries
        .emplace(graphic->id(),
                 Entry{.scale = scale, .raster = raster, .graphic = graphic, .missing = std::move(stripes)})
        ->second;
}

std::shared_ptr<const Graphic> RasterCache::shared(const std::string& key,
                                                   const std::function<std::shared_ptr<const Graphic>()>& make) {
    if (auto found = kept(key)) return found;
    auto graphic = make();
    if (graphic) {
        _kept.emplace(key, Kept{graphic, _round});
        _bytes += graphic->byteSize();
    }
    return graphic;
}

std::shared_ptr<const Graphic> RasterCache::kept(const std::string& key) {
    const auto found = _kept.find(key);
    if (found == _kept.end()) return nullptr;
    found->second.lastUse = _round;
    return found->second.graphic;
}

void RasterCache::finish(double displayScale) {
    _displayScale = displayScale;
    if (!_jobs.empty() || !_awaited.empty()) {
        runJobs();
        _jobs.clear();
        _awaited.clear();
        trim(budgetFor(displayScale), _round);
    } else if (_asideBytes > 0) {
        letGo();
    }
    giveBack();
    ++_round;
}

void RasterCache::runJobs() {
    finishStarted([this] {
        for (const Job& job : _jobs) {
            if (!job.graphic->isThreadSafe()) fillStripe(*job.graphic, *job.raster, job.stripe);
        }
        // What making room for this frame let go is given back while the other cores draw.
        giveBack();
    });
    for (const Awaited& awaited : _awaited) awaited.stripe->await();
    for (const Job& job : _jobs) job.raster->surface.markChanged();
    for (const Awaited& awaited : _awaited) awaited.raster->surface.markChanged();
}

void RasterCache::drop(std::unordered_multimap<std::uint64_t, Entry>::iterator entry) {
    const std::size_t size = entry->second.raster->surface.byteSize();
    (entry->second.aside ? _asideBytes : _bytes) -= size;
    for (const auto& stripe : entry->second.ahead) stripe->cancel();
    _dropped += size;
    _entries.erase(entry);
}

void RasterCache::letGo() {
    const Duration now = Scheduler::getInstance().now();
    for (auto entry = _entries.begin(); entry != _entries.end();) {
        const auto next = std::next(entry);
        if (entry->second.aside && (entry->second.heldUntil <= now || entry->second.graphic.expired())) drop(entry);
        entry = next;
    }
}

void RasterCache::trim(std::size_t budget, std::uint64_t keepFrom) {
    letGo();
    for (auto entry = _entries.begin(); entry != _entries.end();) {
        const auto next = std::next(entry);
        if (entry->second.graphic.expired()) drop(entry);
        entry = next;
    }
    for (auto& [key, kept] : _kept) {
        if (kept.graphic.use_count() > 1) kept.lastUse = _round;
    }
    // What has rested longest goes first: a raster, or a picture that nothing shows.
    while (_bytes > budget) {
        auto oldest = std::ranges::min_element(_entries, {}, [](const auto& entry) {
            return std::pair(entry.second.aside ? std::numeric_limits<std::uint64_t>::max() : entry.second.lastUse,
                             entry.second.made);
        });
        if (oldest != _entries.end() && (oldest->second.aside || oldest->second.lastUse >= keepFrom))
            oldest = _entries.end();
        auto oldestKept = _kept.end();
        for (auto kept = _kept.begin(); kept != _kept.end(); ++kept) {
            if (kept->second.graphic.use_count() == 1 &&
                (oldestKept == _kept.end() || kept->second.lastUse < oldestKept->second.lastUse))
                oldestKept = kept;
        }
        if (oldestKept != _kept.end() &&
            (oldest == _entries.end() || oldestKept->second.lastUse < oldest->second.lastUse)) {
            _bytes -= oldestKept->second.graphic->byteSize();
            _dropped += oldestKept->second.graphic->byteSize();
            _kept.erase(oldestKept);
        } else if (oldest != _entries.end()) {
            drop(oldest);
        } else {
            break;
        }
    }
}

void RasterCache::giveBack() {
    if (_dropped < GIVE_BACK) return;
    malloc_trim(0);
    _dropped = 0;
}

}  // namespace glimmora
