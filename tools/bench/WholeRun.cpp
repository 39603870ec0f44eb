// A hundred days, played by the tests' diligent player.

#include <benchmark/benchmark.h>

#include "play/player/Player.h"

namespace glimmora {
namespace {

void hundredDays(benchmark::State& state) {
    state.SetLabel("goal 30 s");
    std::int64_t frames = 0;
    for (auto _ : state) {
        play::Player player;
        const Owner counter;
        player.frameEnded.connect(counter, [&frames] { ++frames; });
        player.playRun();
    }
    state.counters["hours_played"] = static_cast<double>(frames) / FRAME_RATE / 3600;
}

BENCHMARK(hundredDays)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
}  // namespace glimmora
