/*
 * Draws small test pictures in memory with cairo and returns them as PNG bytes, so that tests need
 * no image files. A second function changes only the size fields of such bytes, which gives a file
 * whose claimed size and pixel data disagree.
 */
#include "support/Pictures.h"

#include <cairo.h>

namespace glimmora {

std::string quartersPng(int width, int height, bool opaque) {
    cairo_surface_t* surface =
        cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* context = cairo_create(surface);
    constexpr double COLOURS[4][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
    for (int quarter = 0; quarter < 4; ++quarter) {
        cairo_set_source_rgb(context, COLOURS[quarter][0], COLOURS[quarter][1], COLOURS[quarter][2]);
        // The remainder picks the column and the quotient the row: quarter 2, blue, starts at x 0
        // and half the height.
        cairo_rectangle(context, quarter % 2 * width / 2.0, quarter / 2 * height / 2.0, width / 2.0, height / 2.0);
        cairo_fill(context);
    }
    cairo_destroy(context);
    std::string bytes;
    // Cairo hands the file over in pieces, so each one is appended to `bytes`.
    cairo_surface_write_to_png_stream(
        surface,
        [](void* out, const unsigned char* data, unsigned int length) {
            static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(data), length);
            return CAIRO_STATUS_SUCCESS;
        },
        &bytes);
    cairo_surface_destroy(surface);
    return bytes;
}

std::string claimingSize(std::string png, std::uint32_t width, std::uint32_t height) {
    // The header's width and height follow the signature and the header chunk's length and name.
    constexpr std::size_t WIDTH_AT = 16;
    for (std::size_t i = 0; i < 4 && WIDTH_AT + 8 <= png.size(); ++i) {
        // PNG numbers are big-endian, and the cast keeps the low byte of each shift: a width of
        // 258 becomes 0, 0, 1, 2. Input shorter than 24 bytes comes back as it was.
        png[WIDTH_AT + i] = static_cast<char>(width >> (24 - 8 * i));
        png[WIDTH_AT + 4 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    return png;
}

}  // namespace glimmora
