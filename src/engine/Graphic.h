#pragma once

#include <atomic>
#include <vector>

#include "engine/Surface.h"

namespace glimmora {

/// A graphic turned into pixels at one scale.
struct Raster {
    Surface surface;
    /// Pixels for each unit of the graphic.
    Point scale;
    /// The pixel at which the surface begins, counted from the graphic's origin.
    Point offset;
    /// All of it is drawn: of a close-up only the part in view may be.
    bool whole = false;

    Rect pixelArea() const {
        return {0, 0, static_cast<double>(surface.width()), static_cast<double>(surface.height())};
    }
};

/// Something drawn that never changes: a run of vector art, a laid-out text, a picture, a plain shape.
class Graphic {
public:
    Graphic() = default;
    Graphic(const Graphic&) = delete;
    Graphic& operator=(const Graphic&) = delete;
    virtual ~Graphic() = default;

    /// Never given to another graphic, so caches may outlive this one.
    std::uint64_t id() const { return _id; }

    virtual Rect bounds() const = 0;
    /// A rectangle that surely holds all its paint.
    virtual Rect inkBounds() const { return bounds(); }
    /// Whether the pointer hits it there. By default anywhere within its bounds.
    virtual bool covers(Point point) const { return bounds().contains(point); }
    /// Whether `fill` may run on other threads.
    virtual bool isThreadSafe() const { return false; }
    /// Whether it may be drawn in several parts at once, each part with the very pixels of the whole.
    virtual bool fillsInParts() const { return isThreadSafe(); }
    /// Into how many parts it is worth cutting for its detail alone, however small it is drawn.
    virtual int intricacy() const { return 1; }
    /// The memory that it holds itself, such as a picture's pixels.
    virtual std::size_t byteSize() const { return 0; }
    /// About how dear `fill` is for that part of the raster, in pixels' worth, so that the dearest go first.
    virtual double cost(const Raster& raster, const Rect& part) const;

    /// A transparent raster that can hold it at about that scale.
    Raster blankRaster(Point scale) const;
    /// Draws it into one part of such a raster, given in pixels.
    void fill(const Raster& raster, const Rect& part) const;

protected:
    virtual void draw(const Canvas& canvas) const = 0;

private:
    static inline std::atomic<std::uint64_t> _made = 0;
    std::uint64_t _id = ++_made;
};

}  // namespace glimmora
