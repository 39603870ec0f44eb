#include <benchmark/benchmark.h>

#include <algorithm>

#include "Floor.h"
#include "app/core/Driver.h"
#include "engine/Renderer.h"
#include "engine/Stage.h"
#include "model/AvatarManager.h"
#include "support/TempFolder.h"
#include "ui/Constant.h"

namespace glimmora {
namespace {

constexpr int FRAMES_PER_TAP = 8;

/// Steps through all the clothing, each piece seen for the first time, and with the argument 1 puts each
/// on. An iteration is a tap and the frames of its slide; the counters time single frames.
void browseWardrobe(benchmark::State& state) {
    floorMilliseconds(1);
    const TempFolder folder;
    Settings settings;
    settings.root.dataFolder = folder.path();
    Driver driver(settings);
    AvatarManager& avatar = AvatarManager::getInstance();
    for (const ItemData& item : avatar.itemTable().list(ItemConstant::CLOTHING)) avatar.addOwnedItem(item.id);
    driver.open(Constant::MYROOM, {{"mode", ItemConstant::CLOTHING}});
    Driver::wait(2s);
    Renderer renderer(Stage::WIDTH, Stage::HEIGHT);
    renderer.render();

    std::vector<double> frameTimes;
    for (auto _ : state) {
        auto begin = std::chrono::steady_clock::now();
        driver.tap("buttonRight");
        if (state.range(0)) driver.tap("buttonCenter");
        for (int frame = 0; frame < FRAMES_PER_TAP; ++frame) {
            Driver::wait(FRAME_TIME);
            renderer.render();
            const auto now = std::chrono::steady_clock::now();
            frameTimes.push_back(Duration(now - std::exchange(begin, now)).count());
        }
    }
    std::ranges::sort(frameTimes);
    state.counters["median_frame_ms"] = frameTimes[frameTimes.size() / 2];
    state.counters["worst_frame_ms"] = frameTimes.back();
    state.counters["median_frame_floors"] = inFloors(frameTimes[frameTimes.size() / 2], 1);
    state.counters["worst_frame_floors"] = inFloors(frameTimes.back(), 1);
}
BENCHMARK(browseWardrobe)->ArgName("wear")->Arg(0)->Arg(1)->Iterations(88)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glimmora
