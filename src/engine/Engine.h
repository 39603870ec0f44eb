#pragma once

#include "engine/ArtLibrary.h"
#include "engine/Language.h"
#include "engine/Package.h"
#include "engine/Random.h"
#include "engine/RasterCache.h"
#include "engine/Scheduler.h"
#include "engine/Stage.h"

namespace glimmora {

/// The services that anything on a stage needs, in the order they must be made.
struct Engine {
    explicit Engine(std::uint64_t seed = 1) : random(seed) {}

    Package package;
    Locale locale;
    Random random;
    Scheduler scheduler;
    ArtLibrary art;
    RasterCache rasters;
    Stage stage;
};

}  // namespace glimmora
