// The real pages: how soon they first show, and what a still one costs.

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "Floor.h"
#include "Measure.h"
#include "app/core/Driver.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"
#include "engine/Stage.h"
#include "engine/TurnedPictures.h"
#include "model/UserInfoManager.h"
#include "net/CloudClient.h"
#include "net/CloudInfo.h"
#include "shell/HistoryProxy.h"
#include "shell/PageRegistry.h"
#include "support/TempFolder.h"

namespace glimmora {
namespace {

constexpr int FRAMES_EACH = 2 * FRAME_RATE;
constexpr auto PLAYER = "Bench";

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

/// The game in a data folder of its own, drawn as a window would draw it.
struct Playing {
    explicit Playing(int scale = 1) : renderer{Stage::WIDTH * scale, Stage::HEIGHT * scale} {
        UserInfoManager::getInstance().create(PLAYER);
        UserInfoManager::getInstance().setLessonLanguage(Language::ENGLISH);
    }

    /// Registers her on the built-in server, as a new player does when she chooses her name, so that the pages
    /// that ask the server about her are answered as they are in play.
    void registerPlayer() {
        CloudInfo& online = CloudInfo::getInstance();
        const Owner waiter;
        bool answered = false;
        CloudClient::getInstance().join(waiter, PLAYER, [&](const Result<ResultJoin>& member) {
            answered = true;
            if (!member || member->taken) return;
            online.userName = PLAYER;
            online.userCode = member->code;
        });
        for (int frames = 0; !answered && frames < 10 * FRAME_RATE; ++frames) Driver::wait(FRAME_TIME);
        if (online.userCode.empty()) throw std::runtime_error("the built-in server did not register the player");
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
        renderer.update(false);
    }

    TempFolder folder;
    Driver driver{Settings{.root = {.dataFolder = folder.path()}}};
    Renderer renderer;
};

void launch(benchmark::State& state) {
    double most = 0;
    for (auto _ : state) most = std::max(most, millisecondsFor([] { Playing().renderer.render(); }));
    judge(state, {{"400 ms", most <= 400}});
}

void firstVisits(benchmark::State& state) {
    floorMilliseconds(1);
    std::vector<double> switches;
    for (auto _ : state) {
        Playing game;
        game.registerPlayer();
        for (const PageData& page : itinerary()) {
            switches.push_back(millisecondsFor([&] { game.open(page); }));
            if (listsPages()) {
                fmt::print("{:22} {} {} {:6.1f} ms\n", page.name, page.info.whole("city"), page.info.whole("id"),
                           switches.back());
            }
            for (int i = 0; i < FRAMES_EACH; ++i) game.frame();
        }
    }
    state.counters["p95_ms"] = percentile(switches, 95);
    state.counters["worst_ms"] = percentile(switches, 100);
    judge(state, {{"p95 60 ms", percentile(switches, 95) <= 60}, {"worst 120 ms", percentile(switches, 100) <= 120}});
    state.counters["p95_floors"] = inFloors(percentile(switches, 95), 1);
    state.counters["worst_floors"] = inFloors(percentile(switches, 100), 1);
}

/// An iteration is a second of the mission board, so 10 ms of CPU time are 1 % of a core.
void stillPage(benchmark::State& state) {
    Playing game;
    game.open({Constant::MISSION});
    for (int i = 0; i < FRAMES_EACH; ++i) game.frame();
    const double start = processMilliseconds();
    for (auto _ : state) {
        for (int i = 0; i < FRAME_RATE; ++i) game.frame();
    }
    const double perSecond = (processMilliseconds() - start) / static_cast<double>(state.iterations());
    judge(state, {{"10 ms of CPU a second", perSecond <= 10}});
}

/// An iteration is a second of the title page once its logo has arrived and its light has come round twice, the
/// second time from the angles kept on the first; so 10 ms of CPU time are 1 % of a core.
void titlePage(benchmark::State& state) {
    const auto scale = static_cast<int>(state.range(0));
    Playing game(scale);
    game.open({Constant::INTRO});
    for (int i = 0; i < 10 * FRAME_RATE; ++i) game.frame();
    const double start = processMilliseconds();
    for (auto _ : state) {
        for (int i = 0; i < FRAME_RATE; ++i) game.frame();
    }
    const double perSecond = (processMilliseconds() - start) / static_cast<double>(state.iterations());
    // What its turning light keeps, outside the raster budget.
    state.counters["turned_MB"] = static_cast<double>(TurnedPictures::byteSize()) / (1 << 20);
    if (scale == 1) {
        judge(state, {{"50 ms of CPU a second", perSecond <= 50}}, "960x640");
    } else {
        state.SetLabel("1920x1280, no goal");
    }
}

BENCHMARK(launch)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(firstVisits)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(stillPage)->Iterations(30)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(titlePage)->ArgName("scale")->Arg(1)->Arg(2)->Iterations(12)->MeasureProcessCPUTime()->Unit(
    benchmark::kMillisecond);

}  // namespace
}  // namespace glimmora
