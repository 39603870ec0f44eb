// The floor: what the moving scene costs in cairo alone, painted from ready pixels without the engine.

#include "Floor.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <array>
#include <cmath>
#include <map>

#include "Measure.h"
#include "engine/Clip.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"

namespace glimmora {
namespace {

constexpr int SPRITES = 100;
constexpr int WARM_UP = 20;
constexpr int FRAMES = 200;

/// Pixels made by the engine once, then only composited.
struct Scene {
    // The engine lives only for this constructor, while the surfaces and places outlast it, so
    // this engine is gone before the timing starts.
    explicit Scene(int scale) {
        Engine engine;
        const auto icon = [&](const std::string& art) {
            const Clip clip(art);
            // The factor 2 matches the sprites' own scale in the moving scene, so no scaling is
            // left for cairo to do.
            return Renderer::snapshot(clip, clip.localBounds(), 2.0 * scale);
        };
        const Clip parlour("guide/places/parlour");
        background = Renderer::snapshot(parlour, Stage::AREA, scale);
        sprites = {icon("kit/icons#gift"), icon("kit/icons#trophy")};
        for (int i = 0; i < SPRITES; ++i) {
            // Places are in picture pixels: a stage x of 100 becomes 200 at scale 2.
            places.push_back(
                {engine.random.between(0, Stage::WIDTH) * scale, engine.random.between(0, Stage::HEIGHT) * scale});
        }
    }

    Surface background;
    std::array<Surface, 2> sprites;
    std::vector<Point> places;
};

double frameTimes(int scale, bool fractional) {
    const Scene scene(scale);
    Surface picture(Stage::WIDTH * scale, Stage::HEIGHT * scale);
    std::vector<double> times;
    double angle = 0;
    for (int frame = 0; frame < WARM_UP + FRAMES; ++frame) {
        angle += 0.3;
        const Point step = Point{std::cos(angle), std::sin(angle)} * (5.0 * frame);
        const double time = millisecondsFor([&] {
            cairo_t* canvas = cairo_create(picture.get());
            // SOURCE replaces the last frame with the background without blending; the sprites
            // then need OVER to be blended onto it.
            cairo_set_operator(canvas, CAIRO_OPERATOR_SOURCE);
            cairo_set_source_surface(canvas, scene.background.get(), 0, 0);
            cairo_paint(canvas);
            cairo_set_operator(canvas, CAIRO_OPERATOR_OVER);
            for (std::size_t i = 0; i < scene.places.size(); ++i) {
                Point at = scene.places[i] + step * scale;
                // At whole positions sprite and picture pixels coincide; the fractional case makes
                // the bilinear filter mix neighbouring pixels.
                at = fractional ? Point{at.x + 0.37, at.y + 0.61} : Point{std::round(at.x), std::round(at.y)};
                cairo_set_source_surface(canvas, scene.sprites.at(i % 2).get(), at.x, at.y);
                // The filter belongs to the pattern, which each cairo_set_source_surface makes
                // anew, so it has to be set again for every sprite.
                cairo_pattern_set_filter(cairo_get_source(canvas), CAIRO_FILTER_BILINEAR);
                cairo_paint(canvas);
            }
            cairo_destroy(canvas);
            cairo_surface_flush(picture.get());
        });
        // Frames 0 to 19 are dropped, 20 to 219 give the 200 times for the median.
        if (frame >= WARM_UP) times.push_back(time);
    }
    return percentile(times, 50);
}

void floorFrame(benchmark::State& state) {
    const auto scale = static_cast<int>(state.range(0));
    const bool fractional = state.range(1) != 0;
    for (auto _ : state) {
        const double floor = floorMilliseconds(scale, fractional);
        state.counters["floor_ms"] = floor;
        // In seconds, and from the figure itself: it may come from the cache, when the time this
        // call took would mean nothing.
        state.SetIterationTime(floor / 1000);
    }
    state.SetLabel(fractional ? "median frame, fractional positions"
                              : "median frame, whole positions: the floor that ratios divide by");
}

BENCHMARK(floorFrame)
    ->ArgNames({"scale", "fractional"})
    ->ArgsProduct({{1, 2}, {0, 1}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

double floorMilliseconds(int scale, bool fractional) {
    static std::map<std::pair<int, bool>, double> measured;
    // try_emplace tells whether the pair is new, so that only its first call measures; later ones,
    // from whichever benchmark, return the same figure.
    const auto [at, isNew] = measured.try_emplace({scale, fractional});
    if (isNew) at->second = frameTimes(scale, fractional);
    return at->second;
}

}  // namespace glimmora
