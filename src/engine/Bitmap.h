#pragma once

#include "engine/DisplayObject.h"
#include "engine/Surface.h"

namespace glimmora {

/// A filled rectangle. It takes the pointer even when its colour is fully transparent.
class Shape final : public DisplayObject {
public:
    Shape(const Rect& rect, const Color& color);
};

/// A picture with its top left corner at the origin, one unit a pixel. Empty until it is given one.
class Bitmap final : public DisplayObject {
public:
    Bitmap() = default;

    /// A still of `area` of an object's content, in the object's own coordinates: its position, scale and
    /// effects do not count. Pass it to `adopt`.
    static std::unique_ptr<Bitmap> capture(const DisplayObject& source, const Rect& area);

    /// Loads a PNG or JPEG of the package, then reports success, never from inside this call.
    /// A later load replaces an earlier one; a failure leaves the bitmap empty.
    void load(std::string packageFile, std::function<void(bool loaded)> done = {});
    /// Shows a PNG or JPEG of the package at once. Each file is decoded only once, and its pixels are shared by all
    /// that show it. False when it cannot be read or is no such picture.
    bool loadNow(const std::string& packageFile);
    /// Decodes on all cores those of these PNG or JPEG files of the package that are not kept already, so that a
    /// page that is about to show several of them finds them decoded.
    static void loadAhead(const std::vector<std::string>& packageFiles);
    /// Shows the middle `width` × `height` pixels of the PNG or JPEG file in `bytes`: all of a picture that shows
    /// centred in a frame of that size and cut to it. False when they are no such picture of a sane size.
    /// The picture is kept under `key` (such as the address it came from) and the size, within the raster budget.
    bool decode(const std::string& key, std::string_view bytes, int width, int height);
    /// Shows again what `decode` made of `key` at that size, unless the raster budget has let it go. False then.
    bool reuse(const std::string& key, int width, int height);

    /// Scales and centres it to fit inside `frame`, in its parent's coordinates.
    void fitInto(const Rect& frame);

private:
    Timer _loading;
};

}  // namespace glimmora
