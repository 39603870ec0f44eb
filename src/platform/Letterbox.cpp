#include "platform/Letterbox.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace glimmora {
namespace {

/// How far the colours must move, on average over the patches and out of 255, to be painted again.
constexpr float DRIFT = 6;
/// Each patch is judged from about this many pixels across and down.
constexpr int SAMPLES = 8;
/// The ink of the game's bars and outlines, toward which the colours sink further out.
constexpr std::array<float, 3> INK = {74, 37, 69};
/// How bright the colours stay beside the stage, and how far out (in stage heights) they have half turned to ink.
constexpr float NEAR_BRIGHTNESS = 0.62F;
constexpr float FAR_BRIGHTNESS = 0.42F;
constexpr float HALF_WAY = 0.22F;
/// The stage's shadow on the bars: its strength and its width in stage heights.
constexpr float SHADOW = 0.45F;
constexpr float SHADOW_WIDTH = 0.018F;

/// Spreads each patch over its neighbours, so that one bright prop at the edge does not draw a streak.
template <typename Colour>
std::vector<Colour> softened(const std::vector<Colour>& patches, int columns, int rows) {
    constexpr int PASSES = 2;
    std::vector<Colour> result = patches;
    for (int pass = 0; pass < PASSES; ++pass) {
        const std::vector<Colour> before = result;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                Colour sum{};
                float weights = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = std::clamp(column + dx, 0, columns - 1);
                        const int y = std::clamp(row + dy, 0, rows - 1);
                        const auto weight = static_cast<float>((2 - std::abs(dx)) * (2 - std::abs(dy)));
                        for (int channel = 0; channel < 3; ++channel)
                            sum[channel] += before[y * columns + x][channel] * weight;
                        weights += weight;
                    }
                }
                for (int channel = 0; channel < 3; ++channel)
                    result[row * columns + column][channel] = sum[channel] / weights;
            }
        }
    }
    return result;
}

float smooth(float t) {
    return t * t * (3 - 2 * t);
}

/// A 4 × 4 ordered dither, so that the dark gradients show no steps.
float dither(int x, int y) {
    constexpr int BAYER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (static_cast<float>(BAYER[y & 3][x & 3]) + 0.5F) / 16;
}

}  // namespace

bool Letterbox::update(const Surface& picture) {
    if (!picture || picture.width() < COLUMNS || picture.height() < ROWS) return false;
    std::vector<Colour> patches(COLUMNS * ROWS);
    Colour mean{};
    for (int row = 0; row < ROWS; ++row) {
        const int top = row * picture.height() / ROWS;
        const int bottom = (row + 1) * picture.height() / ROWS;
        for (int column = 0; column < COLUMNS; ++column) {
            const int left = column * picture.width() / COLUMNS;
            const int right = (column + 1) * picture.width() / COLUMNS;
            const int stepX = std::max(1, (right - left) / SAMPLES);
            const int stepY = std::max(1, (bottom - top) / SAMPLES);
            Colour sum{};
            int count = 0;
            for (int y = top + stepY / 2; y < bottom; y += stepY) {
                for (int x = left + stepX / 2; x < right; x += stepX) {
                    const std::uint32_t pixel = picture.pixel(x, y);
                    sum[0] += static_cast<float>((pixel >> 16) & 0xff);
                    sum[1] += static_cast<float>((pixel >> 8) & 0xff);
                    sum[2] += static_cast<float>(pixel & 0xff);
                    ++count;
                }
            }
            Colour& patch = patches[row * COLUMNS + column];
            for (int channel = 0; channel < 3; ++channel) {
                patch[channel] = sum[channel] / static_cast<float>(count);
                mean[channel] += patch[channel] / (COLUMNS * ROWS);
            }
        }
    }

    float change = 0;
    if (_taken.empty()) {
        change = DRIFT;
    } else {
        for (std::size_t each = 0; each < patches.size(); ++each) {
            for (int channel = 0; channel < 3; ++channel)
                change += std::abs(patches[each][channel] - _taken[each][channel]);
        }
        change /= static_cast<float>(patches.size() * 3);
    }
    if (change < DRIFT) return false;
    _taken = patches;
    _patches = softened(patches, COLUMNS, ROWS);
    _mean = mean;
    return true;
}

Letterbox::Colour Letterbox::sample(double column, double row) const {
    column = std::clamp(column, 0.0, COLUMNS - 1.0);
    row = std::clamp(row, 0.0, ROWS - 1.0);
    const int left = std::min(static_cast<int>(column), COLUMNS - 2);
    const int top = std::min(static_cast<int>(row), ROWS - 2);
    const float across = smooth(static_cast<float>(column - left));
    const float down = smooth(static_cast<float>(row - top));
    const auto at = [this](int x, int y) -> const Colour& { return _patches[y * COLUMNS + x]; };
    Colour colour;
    for (int channel = 0; channel < 3; ++channel) {
        const float upper = at(left, top)[channel] + (at(left + 1, top)[channel] - at(left, top)[channel]) * across;
        const float lower =
            at(left, top + 1)[channel] + (at(left + 1, top + 1)[channel] - at(left, top + 1)[channel]) * across;
        colour[channel] = upper + (lower - upper) * down;
    }
    return colour;
}

void Letterbox::paint(SDL_Surface& screen, const Rect& area) const {
    const SDL_PixelFormat& format = *screen.format;
    const int width = screen.w;
    const int height = screen.h;
    const auto left = static_cast<int>(area.x);
    const auto top = static_cast<int>(area.y);
    const auto right = static_cast<int>(area.right());
    const auto bottom = static_cast<int>(area.bottom());
    if (format.BytesPerPixel != 4 || _patches.empty() || area.empty()) {
        // Without colours to carry out, the bars are plain ink.
        const Uint32 ink = SDL_MapRGB(&format, INK[0], INK[1], INK[2]);
        const SDL_Rect bars[] = {{0, 0, width, top},
                                 {0, bottom, width, height - bottom},
                                 {0, top, left, bottom - top},
                                 {right, top, width - right, bottom - top}};
        for (const SDL_Rect& bar : bars) {
            if (bar.w > 0 && bar.h > 0) SDL_FillRect(&screen, &bar, ink);
        }
        return;
    }

    // How far out a pixel lies decides how much it turns to ink and how deep in the stage's shadow it is.
    struct Shade {
        float out;
        float brightness;
        float shadow;
    };
    const auto stageHeight = static_cast<float>(area.height);
    std::vector<Shade> shades(std::max(width, height) + 1);
    for (std::size_t distance = 0; distance < shades.size(); ++distance) {
        const auto away = static_cast<float>(distance);
        const float out = 1 - std::exp2(-away / (HALF_WAY * stageHeight));
        const float shadow = 1 - SHADOW * std::exp(-away / (SHADOW_WIDTH * stageHeight));
        shades[distance] = {out, (NEAR_BRIGHTNESS + (FAR_BRIGHTNESS - NEAR_BRIGHTNESS) * out) * shadow, shadow};
    }

    if (SDL_MUSTLOCK(&screen)) SDL_LockSurface(&screen);
    // Outside the stage a pixel takes the colour of the nearest edge: above and below the stage it depends on
    // the column alone, beside it on the row alone.
    const auto columnOf = [&](int x) { return (x + 0.5 - area.x) / area.width * COLUMNS - 0.5; };
    const auto rowOf = [&](int y) { return (y + 0.5 - area.y) / area.height * ROWS - 0.5; };
    std::vector<Colour> above(width);
    std::vector<Colour> below(width);
    for (int x = 0; x < width; ++x) {
        above[x] = sample(columnOf(x), 0);
        below[x] = sample(columnOf(x), ROWS - 1);
    }
    const int shifts[] = {format.Rshift, format.Gshift, format.Bshift};
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<Uint32*>(static_cast<Uint8*>(screen.pixels) + y * screen.pitch);
        const bool beside = y >= top && y < bottom;
        const int down = beside ? 0 : y < top ? top - y : y + 1 - bottom;
        const Colour leftEdge = sample(0, rowOf(y));
        const Colour rightEdge = sample(COLUMNS - 1, rowOf(y));
        for (int x = 0; x < width; ++x) {
            if (beside && x == left) x = std::max(left, right);
            if (x >= width) break;
            const int across = x < left ? left - x : x >= right ? x + 1 - right : 0;
            const auto [out, brightness, shadow] = shades[std::max(across, down)];
            const Colour& near = !beside ? (y < top ? above[x] : below[x]) : x < left ? leftEdge : rightEdge;
            Uint32 pixel = format.Amask;
            for (int channel = 0; channel < 3; ++channel) {
                const float toward = near[channel] + (_mean[channel] - near[channel]) * out * 0.5F;
                const float inked = toward * brightness + INK[channel] * out * (1 - brightness) * shadow;
                const float value = std::clamp(inked + dither(x, y), 0.0F, 255.0F);
                pixel |= static_cast<Uint32>(value) << shifts[channel];
            }
            line[x] = pixel;
        }
    }
    if (SDL_MUSTLOCK(&screen)) SDL_UnlockSurface(&screen);
}

}  // namespace glimmora
