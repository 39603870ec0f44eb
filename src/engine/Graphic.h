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
    /// Whether `rasterise` may run on another thread.
    virtual bool isThreadSafe() const { return false; }

    Raster rasterise(Point scale) const;

protected:
    virtual void draw(const Canvas& canvas) const = 0;

private:
    static inline std::atomic<std::uint64_t> _made = 0;
    std::uint64_t _id = ++_made;
};

}  // namespace glimmora
