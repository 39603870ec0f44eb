/*
 * Recolours and blurs a surface in place, and draws one surface through a matrix into a new one.
 * Pixels are 32-bit words with alpha in the top byte and colours premultiplied by it.
 * `applyEffects` recolours first, then runs the same box blur along the rows and along the
 * columns, leaving out steps whose settings are neutral. `resampled` maps each target row back
 * into the source, steps along it in fixed point and blends four neighbours per pixel. The inner
 * loops use integers only.
 */
#include "engine/PixelEffects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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
    // Brightness pulls towards white or black. At 0.5 without tint, scale and lift are both 128,
    // so an opaque 100 becomes (100 * 128 + 128 * 255) / 256 = 177; at -0.5 the lift is 0 and it
    // becomes 50.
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
        // The weights add up to 256, so a pixel with equal channels is its own grey and saturation
        // leaves it alone.
        const int grey = (54 * red + 183 * green + 19 * blue) / ONE;
        const auto change = [&](int channel, int raised) {
            const int saturated = grey + (channel - grey) * saturation / ONE;
            // The lift is multiplied by alpha because the channels are premultiplied. Strong
            // saturation can push a channel below 0 or above alpha; the clamp keeps the pixel
            // valid and its bits out of the neighbouring channels.
            return static_cast<std::uint32_t>(std::clamp((saturated * scale + raised * alpha) / ONE, 0, alpha));
        };
        *pixel =
            (*pixel & 0xff000000) | change(red, liftRed) << 16 | change(green, liftGreen) << 8 | change(blue, liftBlue);
    }
}

/// The four channels of a pixel in 16 bits each, so that one addition sums them all.
std::uint64_t spread(std::uint32_t pixel) {
    // From the lowest lane up: blue, red, green, alpha. 0xff102030 becomes 0x00ff002000100030.
    return (pixel & 0x00ff00ffULL) | (pixel & 0xff00ff00ULL) << 24;
}

/// A running mean along `lines` lines of `length` pixels each.
void boxBlur(std::uint32_t* pixels, int lines, std::ptrdiff_t lineStep, int length, std::ptrdiff_t step, int radius) {
    const int window = 2 * radius + 1;
    // The reciprocal is rounded up so that flat areas do not darken: for a window of 3, 765 *
    // 21846 >> 16 is 255, where 21845 would give 254.
    const std::uint64_t share = 65536 / window + 1;
    constexpr std::uint64_t LANES = 0x0000ffff0000ffff;
    // A copy, because the line is overwritten while the mean still needs its old values. The zeros
    // around it count as transparent pixels beyond the edge, and the last one is there for the
    // final slide of the window.
    std::vector<std::uint64_t> source(length + window);
    for (int line = 0; line < lines; ++line, pixels += lineStep) {
        for (int i = 0; i < length; ++i) source[i + radius] = spread(pixels[i * step]);
        std::uint64_t sum = 0;
        for (int i = 0; i < window; ++i) sum += source[i];
        for (int i = 0; i < length; ++i) {
            // Blue and green are averaged in `low`, red and alpha in `high`. That leaves 32 bits
            // for each product of at most 24, so neighbours cannot mix.
            const std::uint64_t low = (sum & LANES) * share >> 16;
            const std::uint64_t high = (sum >> 16 & LANES) * share >> 16;
            pixels[i * step] = static_cast<std::uint32_t>((low & 0xff) | (high & 0xff) << 16 | (low >> 24 & 0xff00) |
                                                          (high >> 8 & 0xff000000));
            // The difference may borrow across lanes, but that cancels out in the sum, as the true
            // total of each lane fits its 16 bits.
            sum += source[i + window] - source[i];
        }
    }
}

int blurRadius(double width) {
    // Keeps the lane sums of `boxBlur` in 16 bits: radius 100 means 201 pixels, and 201 * 255 =
    // 51255. Beyond radius 128 they would overflow.
    constexpr double WIDEST = 100;
    // A width of 4 gives radius 2, a window of 5 pixels. Widths below 1 give 0, for which
    // `applyEffects` leaves the pass out.
    return static_cast<int>(std::lround(std::clamp(width / 2, 0.0, WIDEST)));
}

/// Bits of each bilinear weight, as cairo's own filter uses.
constexpr int WEIGHT_BITS = 7;
constexpr int WEIGHT_ONE = 1 << WEIGHT_BITS;

/// The four neighbours, each pair left then right, weighed by how far the sample lies across (`dx`) and down (`dy`).
std::uint32_t interpolate(std::uint64_t top, std::uint64_t bottom, int dx, int dy) {
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i upper = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(top)), zero);
    const __m128i lower = _mm_unpacklo_epi8(_mm_cvtsi64_si128(static_cast<long long>(bottom)), zero);
    // At most 255 * 128 in each lane, so the columns fit in 16 bits; madd then weighs left and right in 32.
    const __m128i column = _mm_add_epi16(_mm_mullo_epi16(upper, _mm_set1_epi16(static_cast<short>(WEIGHT_ONE - dy))),
                                         _mm_mullo_epi16(lower, _mm_set1_epi16(static_cast<short>(dy))));
    // Puts the left and right value of each channel side by side, as madd multiplies neighbours
    // and adds the two products.
    const __m128i pairs = _mm_unpacklo_epi16(column, _mm_srli_si128(column, 8));
    __m128i sum = _mm_madd_epi16(pairs, _mm_set1_epi32(dx << 16 | (WEIGHT_ONE - dx)));
    // The two weights multiply to 1 << 14, which this takes out again. Left 100 and right 200 with
    // `dx` 32 give 125.
    sum = _mm_srli_epi32(sum, 2 * WEIGHT_BITS);
    sum = _mm_packs_epi32(sum, sum);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
#else
    std::uint32_t result = 0;
    // The same sums and the same truncating shift as in the vector branch, so both give equal
    // pixels.
    for (int shift = 0; shift < 32; shift += 8) {
        const auto channel = [&](std::uint64_t pair, int at) { return static_cast<int>(pair >> (at + shift) & 0xff); };
        const int left = channel(top, 0) * (WEIGHT_ONE - dy) + channel(bottom, 0) * dy;
        const int right = channel(top, 32) * (WEIGHT_ONE - dy) + channel(bottom, 32) * dy;
        result |= static_cast<std::uint32_t>((left * (WEIGHT_ONE - dx) + right * dx) >> 2 * WEIGHT_BITS) << shift;
    }
    return result;
#endif
}

std::int64_t toFixed(double value) {
    return std::llround(value * 65536);
}

}  // namespace

Surface resampled(const Surface& source, const Matrix& matrix, const Rect& area) {
    Surface target(static_cast<int>(area.width), static_cast<int>(area.height));
    const int width = source.width();
    const int height = source.height();
    const std::uint32_t* pixels = source.pixels();
    const auto texel = [&](int x, int y) -> std::uint64_t {
        return x < 0 || y < 0 || x >= width || y >= height ? 0 : pixels[static_cast<std::ptrdiff_t>(y) * width + x];
    };
    // Goes from target to source, so each target pixel is computed once and no gaps appear. One
    // column to the right moves the sample by (a, b).
    const Matrix back = matrix.inverse();
    const std::int64_t stepX = toFixed(back.a);
    const std::int64_t stepY = toFixed(back.b);
    const int across = target.width();
    for (int row = 0; row < target.height(); ++row) {
        // Samples are taken at pixel centres, and each source pixel's value sits at its own centre. Each row is
        // stepped from the target's first column, wherever the area begins, so that any part of it gets the
        // very pixels of the whole.
        const Point centre = back * Point{0.5, area.y + row + 0.5};
        const auto left = static_cast<std::int64_t>(area.x);
        // The half comes off because source pixel 0 has its centre at 0.5. Under the identity,
        // column 3 lands on exactly 3 and takes that pixel unblended.
        const std::int64_t startU = toFixed(centre.x - 0.5) + left * stepX;
        const std::int64_t startV = toFixed(centre.y - 0.5) + left * stepY;
        // The columns that can reach the source, give or take one: the test in the loop is the exact one.
        double begin = 0;
        double end = across;
        const auto narrow = [&](std::int64_t start, std::int64_t step, int size) {
            const double low = -65536.0 - static_cast<double>(start);
            const double high = size * 65536.0 - static_cast<double>(start);
            // The coordinate is the same along the whole row, so the row is either kept or
            // emptied, and dividing by zero is avoided.
            if (step == 0) {
                if (low > 0 || high <= 0) end = begin;
                return;
            }
            const double a = low / static_cast<double>(step);
            const double b = high / static_cast<double>(step);
            // A negative step swaps the two bounds, hence min and max. For width 10, a start of 5
            // and a step of 0.5, the bounds are -12 and 10, widened to -13 and 11; columns 0 to 10
            // are tried and the exact test drops column 10.
            begin = std::max(begin, std::min(a, b) - 1);
            end = std::min(end, std::max(a, b) + 1);
        };
        narrow(startU, stepX, width);
        narrow(startV, stepY, height);
        if (end <= begin) continue;
        const auto from = static_cast<int>(begin);
        const int to = std::min(across, static_cast<int>(std::ceil(end)));
        std::int64_t u = startU + from * stepX;
        std::int64_t v = startV + from * stepY;
        std::uint32_t* out = target.pixels() + static_cast<std::ptrdiff_t>(row) * across + from;
        for (int column = from; column < to; ++column, u += stepX, v += stepY, ++out) {
            // The shift rounds down below zero too: u = -0.25 gives x = -1 and `dx` 96. Positions
            // from -1 to width - 1 pass the test, so the border blends into transparency.
            const auto x = static_cast<int>(u >> 16);
            const auto y = static_cast<int>(v >> 16);
            // Unsigned, so that one comparison tests both ends.
            if (static_cast<unsigned>(x + 1) > static_cast<unsigned>(width) ||
                static_cast<unsigned>(y + 1) > static_cast<unsigned>(height))
                continue;
            std::uint64_t top = 0;
            std::uint64_t bottom = 0;
            // Both neighbours must lie inside for the direct reads below. As unsigned, -1 becomes
            // huge and goes to the checked branch.
            if (static_cast<unsigned>(x) < static_cast<unsigned>(width - 1) &&
                static_cast<unsigned>(y) < static_cast<unsigned>(height - 1)) {
                const std::uint32_t* at = pixels + static_cast<std::ptrdiff_t>(y) * width + x;
                // Reads two adjacent pixels at once. On a little-endian machine the left one lands
                // in the low half, the layout the other branch builds by shifting.
                std::memcpy(&top, at, sizeof(top));
                std::memcpy(&bottom, at + width, sizeof(bottom));
            } else {
                top = texel(x, y) | texel(x + 1, y) << 32;
                bottom = texel(x, y + 1) | texel(x + 1, y + 1) << 32;
            }
            if ((top | bottom) == 0) continue;
            // The top 7 bits of the fraction, so 0 to 127: a fraction of 0.25 gives 32.
            const int dx = static_cast<int>(u >> (16 - WEIGHT_BITS)) & (WEIGHT_ONE - 1);
            const int dy = static_cast<int>(v >> (16 - WEIGHT_BITS)) & (WEIGHT_ONE - 1);
            *out = interpolate(top, bottom, dx, dy);
        }
    }
    target.markChanged();
    return target;
}

void applyEffects(const Surface& surface, const Effects& effects) {
    if (effects.brightness != 0 || effects.tintAmount != 0 || effects.saturation != 1) recolour(surface, effects);
    const int width = surface.width();
    const int height = surface.height();
    // For rows, lines lie a width apart and pixels 1 apart; for columns the two steps change
    // places. Both count on rows packed without padding.
    if (const int radius = blurRadius(effects.blurX)) boxBlur(surface.pixels(), height, width, width, 1, radius);
    if (const int radius = blurRadius(effects.blurY)) boxBlur(surface.pixels(), width, 1, height, width, radius);
    surface.markChanged();
}

}  // namespace glimmora
