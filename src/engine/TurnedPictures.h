#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/Graphic.h"
#include "engine/Owner.h"

namespace glimmora {

/// The turned rasters of the last few seconds, resampled. Light that turns round and round comes back to the same
/// angles on every turn, and resampling it was most of what such a frame cost; so each angle is resampled once and
/// kept, packed to its inked runs, while it is shown, once it has come back. The pixels are the very ones
/// `resampled` gives.
class TurnedPictures {
public:
    /// Bytes that the kept angles may take. The title page at the stage's own size keeps about 22 MB: its light's
    /// 73 angles and its other turned parts. When a turn does not fit, the angles that came first stay. Which ones
    /// those are is decided from the frames alone, never from how the stripes that paint them happened to run.
    static constexpr std::size_t BUDGET = std::size_t{24} << 20;
    /// An angle not shown for this long is let go: a little longer than the light of the kit takes to turn.
    static constexpr Duration KEPT_FOR = 4s;
    /// Bytes beyond the budget that the angles made ahead may take, until the kept ones of the page before go.
    static constexpr std::size_t AHEAD_SLACK = std::size_t{8} << 20;
    /// Pixels below which an angle is not made ahead: the frame makes it whole about as fast as it would hand it
    /// over.
    static constexpr double AHEAD_LEAST = 256 * 256;

    struct Part {
        Surface pixels;
        /// Where the pixels lie, in the device's pixels.
        Rect area;
    };

    /// `raster` carried by `matrix` (from its pixels to the device's), at least the part within `within`.
    static Part get(const std::shared_ptr<const Raster>& raster, const Matrix& matrix, const Rect& within);
    /// The whole pixels that it inked at that angle, if the angle is kept.
    static std::optional<Rect> inked(const std::shared_ptr<const Raster>& raster, const Matrix& matrix);

    /// What the kept angles take.
    static std::size_t byteSize();
    /// After a frame is painted, on the thread that paints: hands to the spare cores the angles met once of the
    /// pictures that came back to an angle before, to be made whole ahead, so that the frame that keeps one when it
    /// comes round again need not.
    static void makeAhead();

private:
    struct Span {
        int row;
        int from;
        int to;
        std::size_t start;
    };
    struct Entry {
        std::weak_ptr<const Raster> raster;
        Matrix matrix;
        /// Where the resampled pixels lie, and the part of it that is inked.
        Rect area;
        Rect inked;
        std::vector<Span> spans;
        std::vector<std::uint32_t> pixels;
        Duration lastUse{};

        std::size_t byteSize() const { return spans.size() * sizeof(Span) + pixels.size() * sizeof(std::uint32_t); }
    };
    struct Sighting {
        Duration at;
        Matrix matrix;
        Rect area;
        /// Held weakly, so that no other raster takes its address, of which the key is made, while the sighting
        /// lasts: a new picture would be taken for the dead one, and where a raster is made depends on which thread
        /// let go of the one before.
        std::weak_ptr<const Raster> raster;
    };

    /// An angle met once, made whole ahead on a spare core. The frame that makes it whole takes it over: waits for
    /// it while it is being made, or makes it itself if it has not begun; so what is kept is the same either way.
    struct Ahead {
        enum class State { WAITING, MAKING, MADE, TAKEN };
        std::weak_ptr<const Raster> raster;
        Matrix matrix;
        Rect area;
        State state = State::WAITING;
        Entry entry;
        Duration at{};
        std::size_t bytes = 0;
    };

    static TurnedPictures& instance();
    static Entry packed(const Surface& whole, const std::shared_ptr<const Raster>& raster, const Matrix& matrix,
                        const Rect& area);
    static Surface partOf(const Entry& entry, const Rect& part);
    void makeAhead(const std::shared_ptr<Ahead>& ahead);
    /// The angle of `raster` turned by `matrix` that is wanted or made ahead, if any.
    std::shared_ptr<Ahead> findAhead(std::uint64_t key, const std::shared_ptr<const Raster>& raster,
                                     const Matrix& matrix) const;
    /// Has the angle made ahead, if there is room for it.
    void wantAhead(std::uint64_t key, const std::shared_ptr<const Raster>& raster, const Matrix& matrix,
                   const Rect& area, Duration at);
    /// The angle made ahead, taken out of the ahead ones; waits while it is being made. Empty if it was not
    /// begun.
    std::optional<Entry> takeAhead(std::unique_lock<std::mutex>& lock, std::uint64_t key,
                                   const std::shared_ptr<const Raster>& raster, const Matrix& matrix);
    /// At a frame's first look, before any stripe paints: what the last frame made whole is kept as far as it fits,
    /// then the angles not shown lately go. Until the next frame the store changes only by its fresh angles, so that
    /// no stripe finds an angle gone that another found kept.
    void settle(Duration now);
    Entry* find(std::uint64_t key, const std::shared_ptr<const Raster>& raster, const Matrix& matrix);
    void forgetOld(Duration now);

    std::mutex _mutex;
    std::unordered_multimap<std::uint64_t, Entry> _entries;
    /// The angles made whole in this frame, by whichever stripe met them first. They are shown at once, but
    /// counted against the budget only once the frame is painted, in an order of their own: which of them would fit
    /// must not depend on which stripe finished first.
    std::vector<std::pair<std::uint64_t, Entry>> _fresh;
    /// The angles met once, and when: only one that comes back on a later frame is worth keeping, since a turn
    /// that never repeats its angles (or one that also moves) would otherwise be resampled whole at every frame.
    std::unordered_map<std::uint64_t, Sighting> _seen;
    /// Of the kept angles, not of the fresh ones.
    std::size_t _bytes = 0;
    std::optional<Duration> _frame;
    /// The angles being made ahead, and what they take, counted as whole until they are packed.
    std::unordered_multimap<std::uint64_t, std::shared_ptr<Ahead>> _ahead;
    std::size_t _aheadBytes = 0;
    std::condition_variable _madeAhead;
    /// The angles met first in this frame, to be handed to the spare cores once it is painted.
    std::vector<std::shared_ptr<Ahead>> _wanted;
    /// The rasters of which an angle came back: only theirs are made ahead, since one that turns without coming
    /// back to its angles would have each of them made whole for nothing.
    std::unordered_map<const Raster*, std::weak_ptr<const Raster>> _returning;
    /// The rasters that the spare cores held while making them whole, let go of on the painting thread, where
    /// the rest of the rasters are let go of.
    std::vector<std::shared_ptr<const Raster>> _letGo;
    Duration _lastSweep{};
};

}  // namespace glimmora
