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
    /// Shows the bytes of a PNG or JPEG file. False when they are no such picture of a sane size.
    bool decode(std::string_view bytes);

    /// Scales and centres it to fit inside `frame`, in its parent's coordinates.
    void fitInto(const Rect& frame);

private:
    Timer _loading;
};

}  // namespace glimmora
