#pragma once

#include <unordered_map>

#include "engine/Graphic.h"
#include "engine/Service.h"

namespace glimmora {

/// The pixels of the graphics drawn lately, within a byte budget.
class RasterCache final : public Service<RasterCache> {
public:
    /// Enough for several pages at the stage's own size; larger displays get more in proportion.
    static constexpr std::size_t STAGE_BUDGET = std::size_t{40} << 20;

    /// The raster of `graphic` at `scale`. A graphic whose scale is changing from frame to frame is `moving`
    /// and makes do with any scale nearby. The raster is empty until `finish` has run.
    std::shared_ptr<const Raster> request(const std::shared_ptr<const Graphic>& graphic, Point scale, bool moving);

    /// Rasterises what was requested and is missing, on several cores, then drops what has rested longest.
    void finish(double displayScale);

    std::size_t byteSize() const { return _bytes; }

private:
    struct Entry {
        Point scale;
        std::shared_ptr<Raster> raster;
        std::weak_ptr<const Graphic> graphic;
        std::uint64_t lastUse;
    };
    struct Job {
        std::shared_ptr<const Graphic> graphic;
        Point scale;
        std::shared_ptr<Raster> raster;
    };

    void runJobs();
    void trim(std::size_t budget);

    std::unordered_multimap<std::uint64_t, Entry> _entries;
    std::vector<Job> _jobs;
    std::size_t _bytes = 0;
    std::uint64_t _round = 0;
};

}  // namespace glimmora
