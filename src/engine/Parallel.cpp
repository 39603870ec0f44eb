/*
 * Spreads jobs over one pool of helper threads and the calling thread. Frame jobs wait in one heap
 * and background jobs in another; a single mutex guards both heaps and the counters, and is let go
 * while a job runs. A helper empties the frame heap, then takes at most one background job before
 * it looks again. The calling thread works through the frame heap in `finish` and sleeps there
 * until no frame job is unfinished.
 */
#include "engine/Parallel.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <span>
#include <thread>
#include <tuple>

namespace glimmora {
namespace {

constexpr unsigned MOST_THREADS = 8;
/// Of the helpers, this many are kept for a frame's own jobs whatever waits in the background.
constexpr unsigned KEPT_FOR_FRAMES = 1;

unsigned threadCount() {
    // Counts the calling thread too, so 8 means 7 helpers. An unknown core count is reported as 0
    // and clamped to 1: no helpers, and `finish` does all the frame's work itself.
    static const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1U, MOST_THREADS);
    return count;
}

class Pool {
public:
    Pool() {
        for (unsigned i = 1; i < threadCount(); ++i)
            _threads.emplace_back([this](const std::stop_token& stop) { serve(stop); });
    }

    void start(std::function<void()> job, double cost) {
        std::unique_lock lock(_mutex);
        _waiting.push_back({0, cost, _started++, std::move(job)});
        std::ranges::push_heap(_waiting, std::less(), &Waiting::order);
        ++_unfinished;
        // With nobody idle no wake-up is lost, since a busy helper looks at the heaps again before
        // it sleeps.
        const bool wakes = _idle > 0;
        lock.unlock();
        if (wakes) _wake.notify_one();
    }

    void startInBackground(std::function<void()> job, double cost, std::uint64_t batch) {
        std::unique_lock lock(_mutex);
        _spare.push_back({batch, cost, _started++, std::move(job)});
        std::ranges::push_heap(_spare, std::less(), &Waiting::order);
        const bool wakes = _idle > 0 && mayRunSpare();
        lock.unlock();
        if (wakes) _wake.notify_one();
    }

    void run(std::span<const std::function<void()>> jobs, const std::function<void()>& localJob) {
        std::unique_lock lock(_mutex);
        // In the order given, after anything already started.
        for (const auto& job : jobs) _waiting.push_back({0, -1, _started++, job});
        // Several jobs were appended at once, so the heap is rebuilt as a whole.
        std::ranges::make_heap(_waiting, std::less(), &Waiting::order);
        _unfinished += jobs.size();
        // Without a local job this thread takes a waiting job itself, so one helper fewer is
        // woken: of 5 jobs, 4 go to helpers. The max keeps the unsigned subtraction from wrapping
        // when nothing waits.
        const std::size_t mine = localJob ? 0 : 1;
        const std::size_t helpers = std::min(std::max(_waiting.size(), mine) - mine, _threads.size());
        lock.unlock();
        for (std::size_t i = 0; i < helpers; ++i) _wake.notify_one();
        finish(localJob);
    }

    void finish(const std::function<void()>& localJob) {
        if (localJob) localJob();
        std::unique_lock lock(_mutex);
        work(lock);
        // An empty heap is not enough: helpers may still be running jobs they took, and those
        // count as unfinished until they return.
        _done.wait(lock, [this] { return _unfinished == 0; });
    }

private:
    struct Waiting {
        std::uint64_t batch;
        double cost;
        std::uint64_t number;
        std::function<void()> job;

        /// The earliest batch first, then the dearest, and of equal ones the first started.
        std::tuple<std::int64_t, double, std::int64_t> order() const {
            // The heaps give out the largest, so batch and number are negated. Batch 1, cost 5,
            // number 3 becomes (-1, 5, -3) and beats the dearer (-2, 9, -1) of batch 2.
            return {-static_cast<std::int64_t>(batch), cost, -static_cast<std::int64_t>(number)};
        }
    };

    void serve(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        while (true) {
            ++_idle;
            const bool woken =
                _wake.wait(lock, stop, [this] { return !_waiting.empty() || (!_spare.empty() && mayRunSpare()); });
            --_idle;
            // After a stop request the wait still answers with its condition, so a helper leaves
            // only when it finds no job it may take.
            if (!woken) return;
            work(lock);
            // Only once the frame's jobs are all taken, and one at a time, so that a frame's next job finds a
            // helper soon.
            if (_spare.empty() || !mayRunSpare()) continue;
            std::ranges::pop_heap(_spare, std::less(), &Waiting::order);
            const auto job = std::move(_spare.back().job);
            _spare.pop_back();
            ++_runningSpare;
            lock.unlock();
            job();
            lock.lock();
            --_runningSpare;
        }
    }

    // Written as a sum so that nothing wraps with no helpers. With 7 helpers at most 6 run
    // background jobs; with one, 0 + 1 < 1 fails and none ever does.
    bool mayRunSpare() const { return _runningSpare + KEPT_FOR_FRAMES < _threads.size(); }

    void work(std::unique_lock<std::mutex>& lock) {
        while (!_waiting.empty()) {
            std::ranges::pop_heap(_waiting, std::less(), &Waiting::order);
            const auto job = std::move(_waiting.back().job);
            _waiting.pop_back();
            lock.unlock();
            job();
            lock.lock();
            // Lowered only after the job has returned and under the lock, so the waiting thread
            // cannot miss the last one.
            if (--_unfinished == 0) _done.notify_one();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::condition_variable _done;
    std::vector<Waiting> _waiting;
    /// Jobs for later, which no frame waits for.
    std::vector<Waiting> _spare;
    std::size_t _runningSpare = 0;
    std::uint64_t _started = 0;
    std::size_t _unfinished = 0;
    std::size_t _idle = 0;
    // Declared last, so the threads start after the members they use exist, and are stopped and
    // joined before those are destroyed.
    std::vector<std::jthread> _threads;
};

Pool& pool() {
    static Pool pool;
    return pool;
}

}  // namespace

void runInParallel(const std::vector<std::function<void()>>& jobs, const std::function<void()>& localJob) {
    pool().run(jobs, localJob);
}

void startInParallel(std::function<void()> job, double cost) {
    pool().start(std::move(job), cost);
}

void startInBackground(std::function<void()> job, double cost, std::uint64_t batch) {
    pool().startInBackground(std::move(job), cost, batch);
}

void finishStarted(const std::function<void()>& localJob) {
    pool().finish(localJob);
}

std::vector<Rect> stripesOf(const Rect& area, double pixelsEach) {
    const double count = std::max(std::round(area.width * area.height / pixelsEach), 1.0);
    // Rounded up to whole rows, so no pixel row is split. A 100 by 95 area at 3000 pixels each
    // gives a count of 3 and a height of 32; the intersection trims the last stripe, for 32, 32
    // and 31 rows.
    const double height = std::ceil(area.height / count);
    std::vector<Rect> stripes;
    for (int i = 0; i * height < area.height; ++i) {
        stripes.push_back(area.intersection({area.x, area.y + i * height, area.width, height}));
    }
    return stripes;
}

}  // namespace glimmora
