// The renderer with a full background, 100 moving sprites and 20 texts. The goals are for one core: read
// the CPU column, which adds up all threads.

#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>

#include "Floor.h"
#include "Measure.h"
#include "engine/Clip.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"

namespace glimmora {
namespace {

constexpr int SPRITES = 100;
constexpr int TEXTS = 20;

// The stage holds what is added, so the returned pointers to the sprites are good only while
// `engine` lives. Even numbers are gifts and odd ones trophies, 50 of each.
std::vector<Clip*> fillStage(Engine& engine) {
    const auto anywhere = [&] {
        return Point{engine.random.between(0, Stage::WIDTH), engine.random.between(0, Stage::HEIGHT)};
    };
    engine.stage.add<Clip>("guide/places/parlour");
    std::vector<Clip*> sprites;
    for (int i = 0; i < SPRITES; ++i) {
        Clip& sprite = engine.stage.add<Clip>(i % 2 == 0 ? "kit/icons#gift" : "kit/icons#trophy");
        sprite.setScale(2);
        sprite.setPosition(anywhere());
        sprites.push_back(&sprite);
    }
    for (int i = 0; i < TEXTS; ++i) {
        engine.stage.add<TextField>(TextStyle{.size = 28, .outlineWidth = 4}, "오늘의 Style " + std::to_string(i))
            .setPosition(anywhere());
    }
    return sprites;
}

void movingScene(benchmark::State& state) {
    const auto scale = static_cast<int>(state.range(0));
    // Twice the scale is four times the pixels, for three times the CPU time.
    const double goal = scale == 1 ? 6 : 18;
    // Must come before the Engine below: the first call for a scale builds an engine of its own to
    // make its pictures.
    const double floor = floorMilliseconds(scale);
    Engine engine;
    const auto sprites = fillStage(engine);
    Renderer renderer(Stage::WIDTH * scale, Stage::HEIGHT * scale);
    renderer.render();

    double angle = 0;
    // Starts after the first render, so that only the moving frames are charged.
    const std::clock_t start = std::clock();
    for (auto _ : state) {
        angle += 0.3;
        // Each step is 5 long and turns by 0.3 radians, so a sprite goes round a circle of radius
        // about 17 in about 21 frames and keeps near its place however many frames are run.
        for (Clip* sprite : sprites)
            sprite->setPosition(sprite->position() + Point{std::cos(angle), std::sin(angle)} * 5);
        engine.scheduler.advance(FRAME_TIME);
        renderer.render();
    }
    const double cpu = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    const double perFrame = cpu / static_cast<double>(state.iterations());
    state.counters["cpu_per_floor"] = perFrame / floor;
    judge(state, {{fmt::format("{} ms of CPU a frame", goal), perFrame <= goal}}, scale == 1 ? "960x640" : "1920x1280");
}

void stillScene(benchmark::State& state) {
    Engine engine;
    fillStage(engine);
    Renderer renderer(Stage::WIDTH, Stage::HEIGHT);
    renderer.render();

    std::size_t patches = 0;
    // Nothing moves and the scheduler stands still between renders, so each patch returned is
    // needless redrawing.
    for (auto _ : state) patches += renderer.render().size();
    state.counters["patches"] = static_cast<double>(patches);
    judge(state, {{"0 patches", patches == 0}});
}

BENCHMARK(movingScene)->Arg(1)->Arg(2)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(stillScene)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glimmora
