#include "engine/Parallel.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <span>
#include <thread>

namespace glimmora {
namespace {

constexpr unsigned MOST_THREADS = 8;

unsigned threadCount() {
    static const unsigned count = std::clamp(std::thread::hardware_concurrency(), 1U, MOST_THREADS);
    return count;
}

class Pool {
public:
    Pool() {
        for (unsigned i = 1; i < threadCount(); ++i)
            _threads.emplace_back([this](const std::stop_token& stop) { serve(stop); });
    }

    void run(std::span<const std::function<void()>> jobs, const std::function<void()>& localJob) {
        std::unique_lock lock(_mutex);
        _waiting = jobs;
        _unfinished = jobs.size();
        lock.unlock();
        for (std::size_t i = localJob ? 0 : 1; i < std::min(jobs.size(), _threads.size() + 1); ++i) _wake.notify_one();
        if (localJob) localJob();

        lock.lock();
        work(lock);
        _done.wait(lock, [this] { return _unfinished == 0; });
    }

private:
    void serve(const std::stop_token& stop) {
        std::unique_lock lock(_mutex);
        while (_wake.wait(lock, stop, [this] { return !_waiting.empty(); })) work(lock);
    }

    void work(std::unique_lock<std::mutex>& lock) {
        while (!_waiting.empty()) {
            const auto& job = _waiting.front();
            _waiting = _waiting.subspan(1);
            lock.unlock();
            job();
            lock.lock();
            if (--_unfinished == 0) _done.notify_one();
        }
    }

    std::mutex _mutex;
    std::condition_variable_any _wake;
    std::condition_variable _done;
    std::span<const std::function<void()>> _waiting;
    std::size_t _unfinished = 0;
    std::vector<std::jthread> _threads;
};

}  // namespace

void runInParallel(const std::vector<std::function<void()>>& jobs, const std::function<void()>& localJob) {
    static Pool pool;
    pool.run(jobs, localJob);
}

std::vector<Rect> stripesOf(const Rect& area, double pixelsEach) {
    const double count = std::max(std::round(area.width * area.height / pixelsEach), 1.0);
    const double height = std::ceil(area.height / count);
    std::vector<Rect> stripes;
    for (int i = 0; i * height < area.height; ++i) {
        stripes.push_back(area.intersection({area.x, area.y + i * height, area.width, height}));
    }
    return stripes;
}

}  // namespace glimmora
