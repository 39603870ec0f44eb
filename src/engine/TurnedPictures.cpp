#include "engine/TurnedPictures.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <tuple>

#include "engine/Parallel.h"
#include "engine/PixelEffects.h"
#include "engine/Scheduler.h"

namespace glimmora {
namespace {

/// How often the old angles are looked for.
constexpr Duration SWEEP_EVERY = 1s;

std::uint64_t mix(std::uint64_t hash, double value) {
    hash = (hash ^ std::bit_cast<std::uint64_t>(value)) * 0x9e3779b97f4a7c15;
    return hash ^ hash >> 29;
}

std::uint64_t keyOf(const Raster* raster, const Matrix& m) {
    std::uint64_t hash = reinterpret_cast<std::uintptr_t>(raster);
    for (const double value : {m.a, m.b, m.c, m.d, m.tx, m.ty}) hash = mix(hash, value);
    return hash;
}

bool sameMatrix(const Matrix& one, const Matrix& other) {
    return one.a == other.a && one.b == other.b && one.c == other.c && one.d == other.d && one.tx == other.tx &&
           one.ty == other.ty;
}

}  // namespace

TurnedPictures& TurnedPictures::instance() {
    // Never destroyed: a spare core may still be making an angle ahead as the program ends.
    static auto* const pictures = new TurnedPictures;
    return *pictures;
}

std::size_t TurnedPictures::byteSize() {
    TurnedPictures& pictures = instance();
    const std::scoped_lock lock(pictures._mutex);
    std::size_t bytes = pictures._bytes;
    for (const auto& [key, entry] : pictures._fresh) bytes += entry.byteSize();
    return bytes;
}

std::optional<Rect> TurnedPictures::inked(const std::shared_ptr<const Raster>& raster, const Matrix& matrix) {
    TurnedPictures& pictures = instance();
    const std::scoped_lock lock(pictures._mutex);
    pictures.settle(Scheduler::getInstance().now());
    const Entry* entry = pictures.find(keyOf(raster.get(), matrix), raster, matrix);
    return entry ? std::optional(entry->inked) : std::nullopt;
}

TurnedPictures::Part TurnedPictures::get(const std::shared_ptr<const Raster>& raster, const Matrix& matrix,
                                         const Rect& within) {
    TurnedPictures& pictures = instance();
    const Duration now = Scheduler::getInstance().now();
    const std::uint64_t key = keyOf(raster.get(), matrix);
    // A bilinear sample reaches half a pixel beyond the raster's edge.
    const Rect area = (matrix * raster->pixelArea().inflated(1, 1)).roundedOut();
    const Rect part = within.roundedOut().intersection(area);
    bool makeWhole = false;
    {
        const std::scoped_lock lock(pictures._mutex);
        pictures.settle(now);
        if (Entry* entry = pictures.find(key, raster, matrix)) {
            entry->lastUse = now;
            return {partOf(*entry, part), part};
        }
        // A raster that is still being drawn would be kept with its gaps. Nor is an angle made whole that might not
        // find room, or it would be made whole again at every frame. The first sighting is resampled only where it
        // is needed, and so is a second in the same frame, which asks for another part. Within a frame the kept
        // angles stay as they are, so the stripes decide alike in whatever order they come.
        const auto most = static_cast<std::size_t>(area.width * area.height) * sizeof(std::uint32_t);
        if (pictures._bytes + most <= BUDGET && raster->whole) {
            const auto [seen, first] =
                pictures._seen.try_emplace(key, Sighting{.at = now, .matrix = matrix, .area = area, .raster = raster});
            makeWhole = !first && seen->second.at < now;
            seen->second.at = now;
            const auto returning = pictures._returning.find(raster.get());
            const bool returns = returning != pictures._returning.end() && returning->second.lock() == raster;
            if (first && returns) {
                pictures.wantAhead(key, raster, matrix, area, now);
            } else if (makeWhole && !returns) {
                // It turns back to its angles: the others met once will be wanted as they come round.
                pictures._returning.insert_or_assign(raster.get(), raster);
                std::vector<std::pair<std::uint64_t, const Sighting*>> others;
                for (const auto& [otherKey, other] : pictures._seen) {
                    if (otherKey != key && other.raster.lock() == raster) others.emplace_back(otherKey, &other);
                }
                std::ranges::sort(others, {},
                                  [](const auto& other) { return std::pair(other.second->at, other.first); });
                for (const auto& [otherKey, other] : others) {
                    if (!pictures.find(otherKey, raster, other->matrix)) {
                        pictures.wantAhead(otherKey, raster, other->matrix, other->area, other->at);
                    }
                }
            }
        }
    }
    // Resampled outside the lock: the other stripes of the frame are painting meanwhile.
    if (!makeWhole) return {resampled(raster->surface, matrix, part), part};
    {
        std::unique_lock lock(pictures._mutex);
        if (auto entry = pictures.takeAhead(lock, key, raster, matrix)) {
            entry->lastUse = now;
            Surface pixels = partOf(*entry, part);
            pictures._fresh.emplace_back(key, std::move(*entry));
            return {pixels, part};
        }
    }
    Surface whole = resampled(raster->surface, matrix, area);
    Entry entry = packed(whole, raster, matrix, area);
    entry.lastUse = now;
    {
        const std::scoped_lock lock(pictures._mutex);
        pictures._fresh.emplace_back(key, std::move(entry));
    }
    return {whole, area};
}

TurnedPictures::Entry TurnedPictures::packed(const Surface& whole, const std::shared_ptr<const Raster>& raster,
                                             const Matrix& matrix, const Rect& area) {
    Entry entry{.raster = raster, .matrix = matrix, .area = area};
    Point inkedFrom{area.right(), area.bottom()};
    Point inkedTo{area.x, area.y};
    const std::uint32_t* pixel = whole.pixels();
    const int width = whole.width();
    const int height = whole.height();
    for (int row = 0; row < height; ++row, pixel += width) {
        for (int column = 0; column < width;) {
            if (pixel[column] == 0) {
                ++column;
                continue;
            }
            Span span{.row = row, .from = column, .to = column, .start = entry.pixels.size()};
            while (span.to < width && pixel[span.to] != 0) ++span.to;
            entry.pixels.insert(entry.pixels.end(), pixel + span.from, pixel + span.to);
            entry.spans.push_back(span);
            inkedFrom = {std::min(inkedFrom.x, area.x + span.from), std::min(inkedFrom.y, area.y + row)};
            inkedTo = {std::max(inkedTo.x, area.x + span.to), std::max(inkedTo.y, area.y + row + 1)};
            column = span.to;
        }
    }
    entry.inked = entry.spans.empty() ? Rect{} : Rect::between(inkedFrom, inkedTo);
    entry.spans.shrink_to_fit();
    entry.pixels.shrink_to_fit();
    return entry;
}

Surface TurnedPictures::partOf(const Entry& entry, const Rect& part) {
    const auto width = static_cast<int>(part.width);
    const auto height = static_cast<int>(part.height);
    Surface pixels(width, height);
    std::uint32_t* target = pixels.pixels();
    const int left = static_cast<int>(part.x - entry.area.x);
    const int top = static_cast<int>(part.y - entry.area.y);
    // The spans run row after row.
    const auto first = std::ranges::lower_bound(entry.spans, top, {}, &Span::row);
    for (auto span = first; span != entry.spans.end() && span->row < top + height; ++span) {
        const int from = std::max(span->from, left);
        const int to = std::min(span->to, left + width);
        if (from >= to) continue;
        std::memcpy(target + static_cast<std::ptrdiff_t>(span->row - top) * width + (from - left),
                    entry.pixels.data() + span->start + (from - span->from),
                    sizeof(std::uint32_t) * static_cast<std::size_t>(to - from));
    }
    pixels.markChanged();
    return pixels;
}

std::shared_ptr<TurnedPictures::Ahead> TurnedPictures::findAhead(std::uint64_t key,
                                                                 const std::shared_ptr<const Raster>& raster,
                                                                 const Matrix& matrix) const {
    const auto [first, last] = _ahead.equal_range(key);
    const auto found = std::find_if(first, last, [&](const auto& ahead) {
        return ahead.second->raster.lock() == raster && sameMatrix(ahead.second->matrix, matrix);
    });
    return found == last ? nullptr : found->second;
}

std::optional<TurnedPictures::Entry> TurnedPictures::takeAhead(std::unique_lock<std::mutex>& lock, std::uint64_t key,
                                                               const std::shared_ptr<const Raster>& raster,
                                                               const Matrix& matrix) {
    const std::shared_ptr<Ahead> ahead = findAhead(key, raster, matrix);
    if (!ahead) return std::nullopt;
    _madeAhead.wait(lock, [&] { return ahead->state != Ahead::State::MAKING; });
    std::optional<Entry> entry;
    if (ahead->state == Ahead::State::MADE) entry = std::move(ahead->entry);
    ahead->state = Ahead::State::TAKEN;
    _aheadBytes -= ahead->bytes;
    // Waiting let go of the lock, and the sweep may have moved the rest.
    std::erase_if(_ahead, [&](const auto& kept) { return kept.second == ahead; });
    return entry;
}

void TurnedPictures::wantAhead(std::uint64_t key, const std::shared_ptr<const Raster>& raster, const Matrix& matrix,
                               const Rect& area, Duration at) {
    if (area.width * area.height < AHEAD_LEAST || findAhead(key, raster, matrix)) return;
    auto ahead = std::make_shared<Ahead>(Ahead{.raster = raster, .matrix = matrix, .area = area, .at = at});
    _ahead.emplace(key, ahead);
    _wanted.push_back(std::move(ahead));
}

void TurnedPictures::makeAhead() {
    TurnedPictures& pictures = instance();
    std::vector<std::shared_ptr<Ahead>> wanted;
    std::vector<std::shared_ptr<const Raster>> letGo;
    {
        const std::scoped_lock lock(pictures._mutex);
        wanted.swap(pictures._wanted);
        letGo.swap(pictures._letGo);
    }
    for (auto& ahead : wanted) {
        // Alike for all the angles of a picture, so that they are made in the order they were met, as they will come
        // round again; with the first stripes of the rasters drawn ahead, since the turn comes round within seconds.
        const auto raster = ahead->raster.lock();
        if (!raster) continue;
        const double cost = raster->pixelArea().width * raster->pixelArea().height;
        startInBackground([&pictures, ahead] { pictures.makeAhead(ahead); }, cost, 0);
    }
}

void TurnedPictures::makeAhead(const std::shared_ptr<Ahead>& ahead) {
    std::shared_ptr<const Raster> raster;
    {
        const std::scoped_lock lock(_mutex);
        if (ahead->state != Ahead::State::WAITING) return;
        raster = ahead->raster.lock();
        const auto most = static_cast<std::size_t>(ahead->area.width * ahead->area.height) * sizeof(std::uint32_t);
        // Made ahead only as far as the kept ones would have room for it when it comes back, give or take the ones
        // of the page before, which will have gone by then; counted whole while it is being made.
        if (!raster || _bytes + _aheadBytes + most > BUDGET + AHEAD_SLACK) {
            ahead->state = Ahead::State::TAKEN;
            std::erase_if(_ahead, [&](const auto& kept) { return kept.second == ahead; });
            return;
        }
        ahead->state = Ahead::State::MAKING;
        ahead->bytes = most;
        _aheadBytes += most;
    }
    Entry entry = packed(resampled(raster->surface, ahead->matrix, ahead->area), raster, ahead->matrix, ahead->area);
    {
        const std::scoped_lock lock(_mutex);
        _aheadBytes = _aheadBytes - ahead->bytes + entry.byteSize();
        ahead->bytes = entry.byteSize();
        ahead->entry = std::move(entry);
        ahead->state = Ahead::State::MADE;
        _letGo.push_back(std::move(raster));
    }
    _madeAhead.notify_all();
}

TurnedPictures::Entry* TurnedPictures::find(std::uint64_t key, const std::shared_ptr<const Raster>& raster,
                                            const Matrix& matrix) {
    const auto [first, last] = _entries.equal_range(key);
    for (auto entry = first; entry != last; ++entry) {
        Entry& kept = entry->second;
        if (kept.raster.lock() == raster && sameMatrix(kept.matrix, matrix)) return &kept;
    }
    for (auto& [freshKey, fresh] : _fresh) {
        if (freshKey == key && fresh.raster.lock() == raster && sameMatrix(fresh.matrix, matrix)) return &fresh;
    }
    return nullptr;
}

void TurnedPictures::settle(Duration now) {
    if (_frame == now) return;
    _frame = now;
    if (!_fresh.empty()) {
        // In an order that the frame alone decides: by place and angle, and by the pixels themselves.
        const auto placeOf = [](const Entry& entry) {
            const Rect& area = entry.area;
            const Matrix& m = entry.matrix;
            return std::tuple(area.y, area.x, area.width, area.height, m.a, m.b, m.c, m.d, m.tx, m.ty);
        };
        std::ranges::sort(_fresh, [&](const auto& one, const auto& other) {
            const auto onePlace = placeOf(one.second);
            const auto otherPlace = placeOf(other.second);
            return onePlace != otherPlace ? onePlace < otherPlace : one.second.pixels < other.second.pixels;
        });
        for (auto& [key, entry] : _fresh) {
            // When a whole turn does not fit, the angles that came first stay: letting go of the oldest for each new
            // one would keep none until it comes round again.
            if (entry.raster.expired() || _bytes + entry.byteSize() > BUDGET) continue;
            _bytes += entry.byteSize();
            _entries.emplace(key, std::move(entry));
        }
        _fresh.clear();
    }
    forgetOld(now);
}

void TurnedPictures::forgetOld(Duration now) {
    if (now - _lastSweep < SWEEP_EVERY && now >= _lastSweep) return;
    _lastSweep = now;
    std::erase_if(_entries, [&](const auto& kept) {
        const Entry& entry = kept.second;
        // A clock that went back belongs to another game.
        const bool old = now - entry.lastUse > KEPT_FOR || now < entry.lastUse || entry.raster.expired();
        if (old) _bytes -= entry.byteSize();
        return old;
    });
    std::erase_if(_seen, [&](const auto& seen) {
        return now - seen.second.at > KEPT_FOR || now < seen.second.at || seen.second.raster.expired();
    });
    std::erase_if(_returning, [](const auto& returning) { return returning.second.expired(); });
    // Those being made are left to finish; whoever waits for one finds it where it was.
    std::erase_if(_ahead, [&](const auto& kept) {
        Ahead& ahead = *kept.second;
        const bool old = ahead.state != Ahead::State::MAKING &&
                         (now - ahead.at > KEPT_FOR || now < ahead.at || ahead.raster.expired());
        if (!old) return false;
        ahead.state = Ahead::State::TAKEN;
        _aheadBytes -= ahead.bytes;
        return true;
    });
}

}  // namespace glimmora
