#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Geometry.h"

// cairo's own names, declared here to keep its header out of every screen.
using cairo_t = struct _cairo;                  // NOLINT(bugprone-reserved-identifier)
using cairo_surface_t = struct _cairo_surface;  // NOLINT(bugprone-reserved-identifier)

namespace glimmora {

/// Pixels in premultiplied ARGB, row after row without padding. Copies share them.
class Surface {
public:
    /// The longest side of a picture that `decode` accepts.
    static constexpr int LONGEST_DECODED = 4096;
    /// The most pixels that `decode` accepts: several times the stage at twice its density, and little enough that
    /// unpacking one picture never strains the memory.
    static constexpr std::int64_t MOST_DECODED_PIXELS = std::int64_t{2048} * 2048;

    Surface() = default;
    /// Transparent.
    Surface(int width, int height);

    /// From the bytes of a PNG or JPEG file; nothing for other, damaged or oversized pictures. Sizes are read from
    /// the file's header, so that one which claims too many pixels is refused before anything is unpacked.
    static std::optional<Surface> decode(std::string_view bytes);
    /// As `decode`, keeping no more than the middle `width` × `height` pixels of a larger picture: what shows of it
    /// when it is centred in a frame of that size and cut to it.
    static std::optional<Surface> decodeMiddle(std::string_view bytes, int width, int height);
    bool writePng(const std::string& path) const;

    explicit operator bool() const { return _surface != nullptr; }
    int width() const;
    int height() const;
    std::size_t byteSize() const { return sizeof(std::uint32_t) * width() * height(); }
    /// For reading and writing; call `markChanged` after writing.
    std::uint32_t* pixels() const;
    void markChanged() const;
    std::uint32_t pixel(int x, int y) const { return pixels()[y * width() + x]; }
    cairo_surface_t* get() const { return _surface.get(); }

private:
    std::shared_ptr<cairo_surface_t> _surface;
};

/// A cairo context on a surface.
class Canvas {
public:
    explicit Canvas(const Surface& surface);
    /// Touches only `part`, a rectangle of whole pixels. Threads may paint different parts at once.
    Canvas(const Surface& surface, const Rect& part);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    operator cairo_t*() const { return _context; }  // NOLINT(google-explicit-constructor)
    void transform(const Matrix& matrix) const;
    void setColor(const Color& color) const;
    void rectangle(const Rect& rect) const;

private:
    cairo_t* _context;
};

}  // namespace glimmora
