// The game as it is really played, by the tests' diligent player.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <fstream>
#include <map>
#include <ranges>
#include <span>

#include "Floor.h"
#include "Measure.h"
#include "MemoryAlone.h"
#include "engine/RasterCache.h"
#include "engine/Renderer.h"
#include "engine/Stage.h"
#include "engine/TurnedPictures.h"
#include "play/player/Player.h"
#include "support/TempFolder.h"

namespace glimmora {
namespace {

constexpr int NEVER_RESTARTS = 1000;

/// Seconds of CPU that all threads spent so far, in the program and in the kernel.
std::pair<double, double> cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return {seconds(usage.ru_utime), seconds(usage.ru_stime)};
}

constexpr double MEGABYTE = 1 << 20;

/// The resident memory, and the part of it that maps files: the program, its libraries, the fonts.
std::pair<double, double> residentMegabytes() {
    long pages = 0;
    long resident = 0;
    long files = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident >> files;
    const auto megabytes = [](long count) { return static_cast<double>(count * sysconf(_SC_PAGESIZE)) / MEGABYTE; };
    return {megabytes(resident), megabytes(files)};
}

/// A hash of every pixel, to tell whether two builds drew the very same frame.
std::uint64_t hashOf(const Surface& picture) {
    const std::span pixels(picture.pixels(), static_cast<std::size_t>(picture.width()) * picture.height());
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const std::uint32_t pixel : pixels) hash = std::rotl((hash ^ pixel) * 0x9e3779b97f4a7c15, 29);
    return hash;
}

/// Draws every frame of the first week. A page's first frame belongs to `firstVisits` and is left out.
/// GLIMMORA_BENCH_FRAMES=<file> writes there each frame's page and a hash of its picture (after it is timed).
void firstWeekDrawn(benchmark::State& state) {
    struct WeekIsOver {};
    const auto scale = static_cast<int>(state.range(0));
    floorMilliseconds(scale);
    std::map<std::string, std::vector<double>> frames;
    const char* hashFile = std::getenv("GLIMMORA_BENCH_FRAMES");
    std::ofstream hashes;
    if (hashFile) hashes.open(hashFile);
    for (auto _ : state) {
        play::Player player({.nightsInASitting = NEVER_RESTARTS});
        Renderer renderer(Stage::WIDTH * scale, Stage::HEIGHT * scale);
        const Owner screen;
        player.frameEnded.connect(screen, [&, last = std::string()]() mutable {
            const double time = millisecondsFor([&] { renderer.render(); });
            if (std::exchange(last, player.page()) == player.page()) frames[last].push_back(time);
            if (hashes.is_open()) hashes << fmt::format("{} {:016x}\n", last, hashOf(renderer.picture()));
            if (UserInfoManager::getInstance().day() > ConfigConstant::WEEK) throw WeekIsOver();
        });
        try {
            player.playRun();
        } catch (const WeekIsOver&) {
        }
    }

    // A page seen for less than this has no 99th percentile to speak of.
    constexpr std::size_t FEWEST_FRAMES = 200;
    std::vector<double> all;
    std::pair<double, std::string> busiest;
    for (const auto& [page, times] : frames) {
        all.insert(all.end(), times.begin(), times.end());
        if (times.size() < FEWEST_FRAMES) continue;
        busiest = std::max(busiest, {percentile(times, 99), page});
        if (!listsPages()) continue;
        fmt::print("{:22} {:5} frames: median {:5.1f}  p95 {:5.1f}  p99 {:5.1f}  worst {:5.1f} ms\n", page,
                   times.size(), percentile(times, 50), percentile(times, 95), percentile(times, 99),
                   percentile(times, 100));
    }
    const double busiestGoal = scale == 1 ? 8 : 20;
    judge(state,
          {{fmt::format("busiest p99 {} ms", busiestGoal), busiest.first <= busiestGoal},
           {"worst 41 ms", percentile(all, 100) <= 41}},
          "the busiest page is " + busiest.second);
    state.counters["all_p99_ms"] = percentile(all, 99);
    state.counters["busiest_p99_ms"] = busiest.first;
    state.counters["worst_ms"] = percentile(all, 100);
    state.counters["all_p99_floors"] = inFloors(percentile(all, 99), scale);
    state.counters["busiest_p99_floors"] = inFloors(busiest.first, scale);
    state.counters["worst_floors"] = inFloors(percentile(all, 100), scale);
}

/// The most resident memory on each day of a whole run in one sitting, drawn every two seconds.
std::map<int, double> mostOnEachDay() {
    std::map<int, double> mostOnDay;
    play::Player player({.nightsInASitting = NEVER_RESTARTS});
    Renderer renderer(Stage::WIDTH, Stage::HEIGHT);
    const Owner screen;
    player.frameEnded.connect(screen, [&, frame = 0]() mutable {
        if (++frame % (2 * FRAME_RATE) != 0) return;
        renderer.render();
        const int day = UserInfoManager::getInstance().day();
        double& most = mostOnDay[day];
        const auto [resident, files] = residentMegabytes();
        if (listsPages() && resident > most) {
            const auto heap = mallinfo2();
            fmt::print(
                "day {:3} {:22} resident {:6.1f}  files {:5.1f}  heap used {:6.1f} free {:5.1f} mapped {:5.1f}"
                "  rasters {:5.1f}  turned {:5.1f} MB\n",
                day, player.page(), resident, files, heap.uordblks / MEGABYTE, heap.fordblks / MEGABYTE,
                heap.hblkhd / MEGABYTE, RasterCache::getInstance().byteSize() / MEGABYTE,
                TurnedPictures::byteSize() / MEGABYTE);
        }
        most = std::max(most, resident);
    });
    player.playRun();
    return mostOnDay;
}

/// Runs this program again to measure the memory alone, and gives what it wrote.
std::map<int, double> mostOnEachDayAlone() {
    const TempFolder folder;
    std::string figures = folder.path("memory");
    std::string self = "/proc/self/exe";
    std::string option(MEMORY_ALONE);
    char* arguments[] = {self.data(), option.data(), figures.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawn(&child, self.c_str(), nullptr, nullptr, arguments, environ)) {
        throw std::system_error(error, std::generic_category(), "starting the measurement of memory");
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("the measurement of memory failed");
    std::map<int, double> mostOnDay;
    std::ifstream file(figures);
    int day = 0;
    double most = 0;
    while (file >> day >> most) mostOnDay[day] = most;
    return mostOnDay;
}

/// A whole run, in a process of its own: what other benchmarks leave behind would count as the game's.
/// GLIMMORA_BENCH_PAGES=1 shows each new high of a day, and what holds the memory then.
void memory(benchmark::State& state) try {
    constexpr int EARLY_DAY = 20;
    constexpr double GOAL_MB = 160;
    std::map<int, double> mostOnDay;
    for (auto _ : state) mostOnDay = mostOnEachDayAlone();
    if (mostOnDay.empty()) throw std::runtime_error("the measurement of memory gave no figures");
    const double most = std::ranges::max(mostOnDay | std::views::values);
    state.counters["day_20_MB"] = mostOnDay[EARLY_DAY];
    state.counters["day_100_MB"] = mostOnDay[ConfigConstant::TOTAL_DAY];
    state.counters["most_MB"] = most;
    judge(state, {{fmt::format("{} MB", GOAL_MB), most <= GOAL_MB}}, "measured in a process of its own");
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

void hundredDays(benchmark::State& state) {
    constexpr double GOAL_SECONDS = 30;
    std::int64_t frames = 0;
    double most = 0;
    const auto [userBefore, kernelBefore] = cpuSeconds();
    for (auto _ : state) {
        most = std::max(most, millisecondsFor([&frames] {
                                  play::Player player;
                                  const Owner counter;
                                  player.frameEnded.connect(counter, [&frames] { ++frames; });
                                  player.playRun();
                              }) / 1000);
    }
    judge(state, {{fmt::format("{} s", GOAL_SECONDS), most <= GOAL_SECONDS}});
    state.counters["hours_played"] = static_cast<double>(frames) / FRAME_RATE / 3600;
    const auto [user, kernel] = cpuSeconds();
    state.counters["kernel_%"] = 100 * (kernel - kernelBefore) / (user - userBefore + kernel - kernelBefore);
}

BENCHMARK(firstWeekDrawn)->ArgName("scale")->Arg(1)->Arg(2)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(memory)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(hundredDays)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace

int measureMemoryInto(const std::string& file) {
    std::ofstream figures(file);
    for (const auto& [day, most] : mostOnEachDay()) figures << day << ' ' << most << '\n';
    return figures.flush() ? 0 : 1;
}

}  // namespace glimmora
