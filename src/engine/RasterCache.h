#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Graphic.h"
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

    /// The graphic that `make` gives for `key`, made only once: shared while anything shows it, and kept afterwards
    /// within the budget. For pictures, of the package or downloaded. What `make` cannot make (null) is not kept.
    std::shared_ptr<const Graphic> shared(const std::string& key,
                                          const std::function<std::shared_ptr<const Graphic>()>& make);
    /// What `shared` made for `key`, while it is kept; otherwise null.
    std::shared_ptr<const Graphic> kept(const std::string& key);

    /// Rasterises what was requested and is missing, on several cores, then drops what has rested longest.
    void finish(double displayScale);

    std::size_t byteSize() const { return _bytes; }

private:
    struct Entry {
        Point scale;
        std::shared_ptr<Raster> raster;
        std::weak_ptr<const Graphic> graphic;
        /// The stripes that are still blank.
        std::vector<Rect> missing;
        std::uint64_t lastUse = 0;
        /// In the order made, which is the same in every run, unlike the graphics' ids.
        std::uint64_t made = 0;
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

    Entry* find(std::uint64_t graphicId, const Need& need);
    Entry& make(const std::shared_ptr<const Graphic>& graphic, const Need& need);
    void runJobs();
    void trim(std::size_t budget);

    std::unordered_multimap<std::uint64_t, Entry> _entries;
    std::unordered_map<std::string, Kept> _kept;
    std::vector<Job> _jobs;
    std::size_t _bytes = 0;
    /// Since the heap was last trimmed.
    std::size_t _dropped = 0;
    std::uint64_t _round = 0;
    std::uint64_t _made = 0;
    double _displayScale = 1;
};

}  // namespace glimmora
