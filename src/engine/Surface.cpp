/*
 * Unpacks PNG and JPEG bytes into premultiplied pixels that cairo can paint on, and wraps the
 * cairo contexts that do the painting. Decoding first reads the declared size straight from the
 * bytes, and only a picture within the limits reaches SDL_image. That library unpacks the whole
 * picture; the wanted middle is then copied out, by a plain loop if it has no transparency and
 * through SDL's conversion otherwise. Code that writes pixels directly brackets the work with
 * `pixels`, which flushes cairo, and `markChanged`, which tells it to look again.
 */
#include "engine/Surface.h"

#include <SDL_image.h>
#include <cairo.h>

#include <algorithm>

namespace glimmora {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr std::string_view PNG_SIGNATURE = "\x89PNG\r\n\x1a\n";

// Reads up to four bytes, the highest first: 00 00 01 00 gives 256. Bytes beyond the end are left
// out rather than read, so callers check the length where a shortened value would matter.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), count)) {
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return value;
}

/// The decoder does not notice the end of the file: it would spend minutes on a chunk that claims gigabytes.
bool hasWholeChunks(std::string_view png) {
    // A chunk's length, name and checksum.
    constexpr std::size_t FRAMING = 12;
    // A chunk of 13 data bytes at 8 is followed by one at 8 + 12 + 13 = 33. A length that reaches
    // past the end carries `at` out of the loop, and the file is refused.
    for (std::size_t at = PNG_SIGNATURE.size(); at + FRAMING <= png.size(); at += FRAMING + bigEndian(png, at, 4)) {
        const auto name = png.substr(at + 4, 4);
        // IHDR has to be the first chunk and may not come again; `declaredSize` relies on this
        // when it reads the size at fixed places.
        if ((name == "IHDR") != (at == PNG_SIGNATURE.size())) return false;
        if (name == "IEND") return bigEndian(png, at, 4) == 0;
    }
    return false;
}

struct Size {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

/// The size that the file's header declares, so that a hostile picture is refused before it is unpacked.
std::optional<Size> declaredSize(std::string_view bytes) {
    if (bytes.starts_with(PNG_SIGNATURE) && hasWholeChunks(bytes)) {
        // The signature takes 8 bytes, the chunk's length and name 4 each, so the width starts at
        // 16 and the height at 20.
        return Size{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
    }
    if (!bytes.starts_with("\xff\xd8")) return std::nullopt;

    constexpr std::uint32_t BASELINE = 0xffc0;
    constexpr std::uint32_t PROGRESSIVE = 0xffc2;
    // A segment's length counts its own two bytes but not the marker's: one of length 16 at 2
    // leads to 20. Nine bytes must remain, since the width in a frame header ends there.
    for (std::size_t at = 2; at + 9 <= bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
        const auto marker = bigEndian(bytes, at, 2);
        if (marker >= BASELINE && marker <= PROGRESSIVE) {
            // JPEG stores the height before the width.
            return Size{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        }
        // The start of the scan, 0xffda, is not among these, so a size has to turn up before the
        // compressed data or the file is refused.
        const bool hasLength = marker == 0xffc4 || (marker >= 0xffdb && marker <= 0xfffe);
        if (!hasLength) break;
    }
    return std::nullopt;
}

// Both limits apply: 4096 × 1024 just passes, while 4096 × 1025 has too many pixels. The sides are
// tested first, which keeps the 64-bit product far from overflowing.
bool isSane(const Size& size) {
    const auto longest = static_cast<std::uint32_t>(Surface::LONGEST_DECODED);
    return size.width > 0 && size.height > 0 && size.width <= longest && size.height <= longest &&
           std::int64_t{size.width} * size.height <= Surface::MOST_DECODED_PIXELS;
}

/// As every photograph is.
bool isOpaque(SDL_Surface& file) {
    return file.format->format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(&file);
}

/// By hand, because SDL has only its slowest, general loop for this pair of formats.
void copyOpaque(const SDL_Surface& file, const SDL_Rect& part, Surface& surface) {
    // Written without gaps, which fits because the surface is exactly as wide as `part`. The
    // file's rows may be padded, so each is found through its pitch. With full alpha,
    // premultiplied and plain colours are the same: bytes 10 20 30 become 0xff102030.
    auto* out = surface.pixels();
    for (std::ptrdiff_t row = part.y; row < part.y + part.h; ++row) {
        const auto* in = static_cast<const std::uint8_t*>(file.pixels) + row * file.pitch + std::ptrdiff_t{part.x} * 3;
        for (int left = part.w; left > 0; --left, in += 3) *out++ = 0xff000000U | in[0] << 16 | in[1] << 8 | in[2];
    }
}

bool copyPremultiplied(SDL_Surface& file, const SDL_Rect& part, Surface& surface) {
    if (part.w == file.w && part.h == file.h) {
        const SdlSurface argb(SDL_ConvertSurfaceFormat(&file, SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
        return argb && SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                                            SDL_PIXELFORMAT_ARGB8888, surface.pixels(), argb->w * 4) == 0;
    }
    // Only the part is converted. Copied as it is, without blending; pixels of the colour key stay clear.
    const SdlSurface argb(SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, SDL_PIXELFORMAT_ARGB8888),
                          SDL_FreeSurface);
    if (!argb || SDL_SetSurfaceBlendMode(&file, SDL_BLENDMODE_NONE) != 0) return false;
    SDL_Rect from = part;
    return SDL_BlitSurface(&file, &from, argb.get(), nullptr) == 0 &&
           SDL_PremultiplyAlpha(part.w, part.h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                                SDL_PIXELFORMAT_ARGB8888, surface.pixels(), part.w * 4) == 0;
}

}  // namespace

// A side of zero or less becomes 1, so `width` and `height` then report 1.
Surface::Surface(int width, int height)
    : _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 1), std::max(height, 1)),
               cairo_surface_destroy) {}

std::optional<Surface> Surface::decode(std::string_view bytes) {
    // No accepted picture has a longer side, so nothing is cut off.
    return decodeMiddle(bytes, LONGEST_DECODED, LONGEST_DECODED);
}

std::optional<Surface> Surface::decodeMiddle(std::string_view bytes, int width, int height) {
    const auto size = declaredSize(bytes);
    if (!size || !isSane(*size) || width <= 0 || height <= 0) return std::nullopt;

    // Set up once, before any of the threads that decode at once can use the library.
    static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    (void)decoders;
    // Left to guess, the library would take a false JPEG for one of its other formats, whatever its size.
    const auto load = bytes.starts_with(PNG_SIGNATURE) ? IMG_LoadPNG_RW : IMG_LoadJPG_RW;
    // Reads the caller's bytes in place, without a copy; they must stay valid until decoding is
    // done.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    const SdlSurface file(load(source.get()), SDL_FreeSurface);
    if (!file) return std::nullopt;
    // A 1000 × 600 picture asked for at 400 × 800 yields 400 × 600, starting at x = 300. When the
    // surplus is odd, the extra pixel is lost on the right or at the bottom.
    SDL_Rect part{0, 0, std::min(file->w, width), std::min(file->h, height)};
    part.x = (file->w - part.w) / 2;
    part.y = (file->h - part.h) / 2;
    Surface surface(part.w, part.h);
    if (isOpaque(*file)) {
        copyOpaque(*file, part, surface);
    } else if (!copyPremultiplied(*file, part, surface)) {
        return std::nullopt;
    }
    surface.markChanged();
    return surface;
}

bool Surface::writePng(const std::string& path) const {
    return cairo_surface_write_to_png(get(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

int Surface::width() const {
    return _surface ? cairo_image_surface_get_width(get()) : 0;
}
int Surface::height() const {
    return _surface ? cairo_image_surface_get_height(get()) : 0;
}

// The flush completes cairo's pending drawing, so that the memory holds what has been painted.
std::uint32_t* Surface::pixels() const {
    cairo_surface_flush(get());
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(get()));
}

void Surface::markChanged() const {
    cairo_surface_mark_dirty(get());
}

Canvas::Canvas(const Surface& surface) : _context(cairo_create(surface.get())) {}

// The window shares the surface's memory and does not keep it alive, so the surface must outlast
// the canvas. On a surface 100 pixels wide, a part at x = 10, y = 2 begins at byte 2 × 400 + 40 =
// 840.
Canvas::Canvas(const Surface& surface, const Rect& part) {
    const int stride = cairo_image_surface_get_stride(surface.get());
    unsigned char* first = cairo_image_surface_get_data(surface.get()) + static_cast<std::ptrdiff_t>(part.y) * stride +
                           static_cast<std::ptrdiff_t>(part.x) * sizeof(std::uint32_t);
    cairo_surface_t* window = cairo_image_surface_create_for_data(
        first, CAIRO_FORMAT_ARGB32, static_cast<int>(part.width), static_cast<int>(part.height), stride);
    _context = cairo_create(window);
    // The context holds its own reference to the window; this gives up only ours.
    cairo_surface_destroy(window);
    // Callers go on using the whole surface's coordinates, and what falls outside the part is cut
    // off.
    cairo_translate(_context, -part.x, -part.y);
}

Canvas::~Canvas() {
    cairo_destroy(_context);
}

// Coordinates drawn from now on pass through `matrix` first and then through what the context
// already applied.
void Canvas::transform(const Matrix& matrix) const {
    const cairo_matrix_t same{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_transform(_context, &same);
}

void Canvas::setColor(const Color& color) const {
    cairo_set_source_rgba(_context, color.red, color.green, color.blue, color.alpha);
}

// Only adds to the current path; nothing shows until the path is filled or stroked.
void Canvas::rectangle(const Rect& rect) const {
    cairo_rectangle(_context, rect.x, rect.y, rect.width, rect.height);
}

}  // namespace glimmora
