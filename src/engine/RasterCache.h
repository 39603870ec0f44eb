#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Graphic.h"
#include "engine/Scheduler.h"
#include "engine/Service.h"

namespace glimmora {

/// The pixels of the graphics drawn lately, within a byte budget.
class RasterCache final : public Service<RasterCache> {
public:
    /// Enough for a few pages at the stage's own size, and small enough for a whole run to keep within 160 MB;
    /// larger displays get more in proportion.
    static constexpr std::size_t STAGE_BUDGET = std::size_t{30} << 20;

    RasterCache();

    struct Need {
        Point scale;
        /// For a graphic whose scale is changing from frame to frame: where it will probably settle.
        /// Meanwhile any raster that is large enough will do.
        std::optional<Point> heading;
        /// The part that shows, in the graphic's own coordinates.
        Rect visible;
    };

    /// A raster of `graphic` that meets the need. Its pixels are there once `finish` has run.
    std::shared_ptr<const Raster> request(const std::shared_ptr<const Graphic>& graphic, const Need& need);

    /// Draws on the spare cores, behind any frame's own work, the raster that a frame will soon ask for with `need`,
    /// unless the frames have it already. A frame that shows it before it is done finishes it itself, with the very
    /// pixels.
    /// It is kept for that frame until `HOLD` has passed on the game's clock without it: out of the budget, so that
    /// the frames keep just what they would have kept without it, until that frame takes it in as if it made it then.
    /// What is held so takes up to half the budget again. Graphics that only this thread may draw are left to their
    /// frame: then, and when there is no more room for what is held, it gives null.
    std::shared_ptr<const Raster> requestAhead(const std::shared_ptr<const Graphic>& graphic, const Need& need);
    static constexpr Duration HOLD = 6s;
    /// Lets go at once of what is held aside of `graphic`, for a screen that will not come; of its stripes, those
    /// not yet begun are left undrawn.
    void letGoAhead(std::uint64_t graphicId);

    /// The graphic that `make` gives for `key`, made only once: shared while anything shows it, and kept afterwards
    /// within the budget. For pictures, of the package or downloaded. What `make` cannot make (null) is not kept.
    std::shared_ptr<const Graphic> shared(const std::string& key,
                                          const std::function<std::shared_ptr<const Graphic>()>& make);
    /// What `shared` made for `key`, while it is kept; otherwise null.
    std::shared_ptr<const Graphic> kept(const std::string& key);

    /// Rasterises what was requested and is missing, on several cores, then drops what has rested longest.
    void finish(double displayScale);

    std::size_t byteSize() const { return _bytes + _asideBytes; }

private:
    /// A stripe drawn ahead, by whichever thread comes to it first.
    struct Ahead {
        enum State : int { WAITING, DRAWING, DONE };

        explicit Ahead(const Rect& part) : stripe(part) {}
        /// Unless another thread has begun it.
        void draw(const Graphic& graphic, const Raster& raster);
        /// Leaves it undrawn, unless it is begun.
        void cancel();
        /// Until it is done, if it is begun.
        void await() const;

        const Rect stripe;
        std::atomic<int> state = WAITING;
    };

    struct Entry {
        Point scale;
        std::shared_ptr<Raster> raster;
        std::weak_ptr<const Graphic> graphic;
        /// The stripes that are still blank.
        std::vector<Rect> missing;
        std::vector<std::shared_ptr<Ahead>> ahead;
        std::uint64_t lastUse = 0;
        /// In the order made, which is the same in every run, unlike the graphics' ids.
        std::uint64_t made = 0;
        /// Drawn ahead and held out of the budget for a frame to come, which has not yet asked for it, until then.
        bool aside = false;
        Duration heldUntil{};
    };
    struct Kept {
        std::shared_ptr<const Graphic> graphic;
        std::uint64_t lastUse = 0;
    };
    struct Job {
        std::shared_ptr<const Graphic> graphic;
        std::shared_ptr<Raster> raster;
        Rect stripe;
    };

    struct Awaited {
        std::shared_ptr<Ahead> stripe;
        std::shared_ptr<Raster> raster;
    };

    Entry* find(std::uint64_t graphicId, const Need& need);
    /// Brings a raster into the budget, as one made now.
    Entry& admit(Entry& entry);
    Entry& add(const std::shared_ptr<const Graphic>& graphic, Point scale, Raster blank);
    /// The part of its raster that a frame with `need` draws.
    Rect wanted(const Raster& raster, const Need& need) const;
    void takeOver(Entry& entry, const std::shared_ptr<const Graphic>& graphic);
    void runJobs();
    void drop(std::unordered_multimap<std::uint64_t, Entry>::iterator entry);
    /// Drops what is held aside for a frame that did not come in time, or for a graphic that is gone.
    void letGo();
    /// Keeps what was used since the round `keepFrom`.
    void trim(std::size_t budget, std::uint64_t keepFrom);
    /// Once enough has been dropped, gives the free pages of the heap back to the system.
    void giveBack();
    /// While a frame is being built, what the last one showed is likely to be asked for again.
    std::uint64_t lastFrame() const { return _round > 0 ? _round - 1 : 0; }

    std::unordered_multimap<std::uint64_t, Entry> _entries;
    std::unordered_map<std::string, Kept> _kept;
    std::vector<Job> _jobs;
    /// Stripes drawn ahead of rasters that this frame shows.
    std::vector<Awaited> _awaited;
    /// In the budget, and held aside.
    std::size_t _bytes = 0;
    std::size_t _asideBytes = 0;
    /// Since the heap was last given back.
    std::size_t _dropped = 0;
    std::uint64_t _round = 0;
    std::uint64_t _made = 0;
    double _displayScale = 1;
};

}  // namespace glimmora
