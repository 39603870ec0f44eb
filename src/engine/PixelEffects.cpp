#include "engine/PixelEffects.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace glimmora {
namespace {

/// 1 in fixed point.
constexpr int ONE = 256;

int fixed(double value) {
    return static_cast<int>(std::lround(value * ONE));
}

void recolour(const Surface& surface, const Effects& effects) {
    // Tint and brightness together are one step: each channel is scaled, then raised.
    const double tint = std::clamp(effects.tintAmount, 0.0, 1.0);
    const double brightness = std::clamp(effects.brightness, -1.0, 1.0);
    const double kept = 1 - std::abs(brightness);
    const auto lift = [&](double channel) { return fixed(channel * tint * kept + std::max(brightness, 0.0)); };
    const int scale = fixed((1 - tint) * kept);
    const int saturation = fixed(std::clamp(effects.saturation, 0.0, 4.0));
    const int liftRed = lift(effects.tint.red);
    const int liftGreen = lift(effects.tint.green);
    const int liftBlue = lift(effects.tint.blue);

    std::uint32_t* pixel = surface.pixels();
    for (const auto* end = pixel + surface.byteSize() / sizeof(*pixel); pixel != end; ++pixel) {
        const int alpha = static_cast<int>(*pixel >> 24);
        if (alpha == 0) continue;
        const int red = static_cast<int>(*pixel >> 16 & 0xff);
        const int green = static_cast<int>(*pixel >> 8 & 0xff);
        const int blue = static_cast<int>(*pixel & 0xff);
        const int grey = (54 * red + 183 * green + 19 * blue) / ONE;
        const auto change = [&](int channel, int raised) {
            const int saturated = grey + (channel - grey) * saturation / ONE;
            return static_cast<std::uint32_t>(std::clamp((saturated * scale + raised * alpha) / ONE, 0, alpha));
        };
        *pixel =
            (*pixel & 0xff000000) | change(red, liftRed) << 16 | change(green, liftGreen) << 8 | change(blue, liftBlue);
    }
}

/// The four channels of a pixel in 16 bits each, so that one addition sums them all.
std::uint64_t spread(std::uint32_t pixel) {
    return (pixel & 0x00ff00ffULL) | (pixel & 0xff00ff00ULL) << 24;
}

/// A running mean along `lines` lines of `length` pixels each.
void boxBlur(std::uint32_t* pixels, int lines, std::ptrdiff_t lineStep, int length, std::ptrdiff_t step, int radius) {
    const int window = 2 * radius + 1;
    const std::uint64_t share = 65536 / window + 1;
    constexpr std::uint64_t LANES = 0x0000ffff0000ffff;
    std::vector<std::uint64_t> source(length + window);
    for (int line = 0; line < lines; ++line, pixels += lineStep) {
        for (int i = 0; i < length; ++i) source[i + radius] = spread(pixels[i * step]);
        std::uint64_t sum = 0;
        for (int i = 0; i < window; ++i) sum += source[i];
        for (int i = 0; i < length; ++i) {
            const std::uint64_t low = (sum & LANES) * share >> 16;
            const std::uint64_t high = (sum >> 16 & LANES) * share >> 16;
            pixels[i * step] = static_cast<std::uint32_t>((low & 0xff) | (high & 0xff) << 16 | (low >> 24 & 0xff00) |
                                                          (high >> 8 & 0xff000000));
            sum += source[i + window] - source[i];
        }
    }
}

int blurRadius(double width) {
    constexpr double WIDEST = 100;
    return static_cast<int>(std::lround(std::clamp(width / 2, 0.0, WIDEST)));
}

}  // namespace

void applyEffects(const Surface& surface, const Effects& effects) {
    if (effects.brightness != 0 || effects.tintAmount != 0 || effects.saturation != 1) recolour(surface, effects);
    const int width = surface.width();
    const int height = surface.height();
    if (const int radius = blurRadius(effects.blurX)) boxBlur(surface.pixels(), height, width, width, 1, radius);
    if (const int radius = blurRadius(effects.blurY)) boxBlur(surface.pixels(), width, 1, height, width, radius);
    surface.markChanged();
}

}  // namespace glimmora
