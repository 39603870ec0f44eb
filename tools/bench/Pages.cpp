// The real pages: how soon they first show, what their frames cost, and what they hold in memory.
// GLIMMORA_BENCH_PAGES=1 also prints a line for each page.

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>

#include "app/core/Driver.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"
#include "engine/Stage.h"
#include "model/UserInfoManager.h"
#include "shell/HistoryProxy.h"
#include "shell/PageRegistry.h"
#include "support/TempFolder.h"

namespace glimmora {
namespace {

constexpr int FRAMES_EACH = 8 * FRAME_RATE;

template <class Work>
double millisecondsFor(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return Duration(std::chrono::steady_clock::now() - start).count();
}

double percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values.at(std::min(values.size() - 1, values.size() * percent / 100));
}

/// Every page once, and every shop, party room and vacation.
std::vector<PageData> itinerary() {
    std::vector<PageData> pages;
    for (const PageRule& rule : pageRules()) {
        if (!findPageFactory(rule)) continue;
        const std::string name(rule.name);
        const int cities = name == Constant::SHOP || name == Constant::PARTY ? ConfigConstant::TOTAL_CITY : 1;
        const int places = name == Constant::PARTY ? 5 : name == Constant::SHOP || name == Constant::VACATION ? 3 : 1;
        for (int i = 0; i < cities * places; ++i) {
            pages.push_back({name, {{"city", i / places}, {"id", i % places}}});
        }
    }
    return pages;
}

/// The game in a data folder of its own, drawn as a window of that scale would draw it.
struct Playing {
    explicit Playing(int scale = 1) : renderer(Stage::WIDTH * scale, Stage::HEIGHT * scale) {
        UserInfoManager::getInstance().create("Bench");
        UserInfoManager::getInstance().setLessonLanguage(Language::ENGLISH);
    }

    void open(const PageData& page) {
        while (PopupManager::getInstance().cancel(), !tryOpen(page)) Driver::wait(1s);
        renderer.render();
    }

    bool tryOpen(const PageData& page) try {
        driver.open(page.name, page.info);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }

    void frame() {
        Scheduler::getInstance().advance(FRAME_TIME);
        renderer.render();
    }

    TempFolder folder;
    Driver driver{Settings{.root = {.dataFolder = folder.path()}}};
    Renderer renderer;
};

void launch(benchmark::State& state) {
    state.SetLabel("goal 400 ms");
    for (auto _ : state) Playing().renderer.render();
}

void everyPage(benchmark::State& state) {
    const auto scale = static_cast<int>(state.range(0));
    state.SetLabel(scale == 1 ? "goals: switch p95 80, worst 200; frame p99 8; 200 MB" : "goal: frame p99 20");
    std::vector<double> switches;
    std::vector<double> frames;
    for (auto _ : state) {
        Playing game(scale);
        for (const PageData& page : itinerary()) {
            switches.push_back(millisecondsFor([&] { game.open(page); }));
            std::vector<double> own;
            while (own.size() < FRAMES_EACH) own.push_back(millisecondsFor([&] { game.frame(); }));
            frames.insert(frames.end(), own.begin(), own.end());
            if (!std::getenv("GLIMMORA_BENCH_PAGES")) continue;
            fmt::print("{:22} {} {}  switch {:6.1f}  frames: median {:5.1f}  p99 {:5.1f}  worst {:5.1f}\n", page.name,
                       page.info.whole("city"), page.info.whole("id"), switches.back(), percentile(own, 50),
                       percentile(own, 99), percentile(own, 100));
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["switch_p95_ms"] = percentile(switches, 95);
    state.counters["switch_worst_ms"] = percentile(switches, 100);
    state.counters["frame_p99_ms"] = percentile(frames, 99);
    state.counters["frame_worst_ms"] = percentile(frames, 100);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

/// An iteration is a second of the mission board, so 10 ms of CPU time are 1 % of a core.
void stillPage(benchmark::State& state) {
    state.SetLabel("goal 10 ms of CPU a second");
    Playing game;
    game.open({Constant::MISSION});
    for (int i = 0; i < FRAMES_EACH; ++i) game.frame();
    for (auto _ : state) {
        for (int i = 0; i < FRAME_RATE; ++i) game.frame();
    }
}

/// An iteration is a frame of the contest's walking round, in which the whole runway rolls.
void catwalk(benchmark::State& state) {
    state.SetLabel("goal 8 ms at scale 1, 20 at 2");
    Playing game(static_cast<int>(state.range(0)));
    game.open({Constant::SUPER});
    for (const char* button : {"buttonStart", "buttonNext", "buttonNext"}) {
        Driver::wait(1s);
        game.driver.tap(button);
    }
    game.frame();
    for (auto _ : state) game.frame();
}

BENCHMARK(launch)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(everyPage)->ArgName("scale")->Arg(1)->Arg(2)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(catwalk)->Arg(1)->Arg(2)->Iterations(FRAMES_EACH)->Unit(benchmark::kMillisecond);
BENCHMARK(stillPage)->Iterations(30)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glimmora
