#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Geometry.h"

namespace glimmora {

/// Runs the jobs on the spare cores and on this thread, and returns when all are done. This thread runs
/// `localJob` first. Only the main thread may call it, and no job may throw.
void runInParallel(const std::vector<std::function<void()>>& jobs, const std::function<void()>& localJob = {});

/// Hands `job` to the spare cores at once, so that they work while this thread goes on; of the jobs waiting, the
/// dearest is taken first. Only the main thread may call it, and no job may throw.
void startInParallel(std::function<void()> job, double cost);
/// Hands `job` to the spare cores for when they have nothing else to do: a frame's jobs are taken before it, one
/// helper is always left for them, and `finishStarted` does not wait for it. The jobs of an earlier `batch` go first,
/// and of one batch the dearest. With fewer than two helpers it never runs, so a frame that needs its work must take
/// that over. Only the main thread may call it, and no job may throw.
void startInBackground(std::function<void()> job, double cost, std::uint64_t batch);
/// Runs `localJob` on this thread, then helps with the jobs started until all of them are done.
void finishStarted(const std::function<void()>& localJob = {});

/// Cuts a whole-numbered area into stripes of about `pixelsEach`. The cut does not depend on the machine,
/// so that every machine draws the very same pixels.
std::vector<Rect> stripesOf(const Rect& area, double pixelsEach);

}  // namespace glimmora
