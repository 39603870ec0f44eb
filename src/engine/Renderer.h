#pragma once

#include "engine/DrawList.h"

namespace glimmora {

class Clip;
struct Frame;
class Scheduler;

/// Keeps a picture of the stage up to date by redrawing only the parts that differ from the last frame.
class Renderer {
public:
    /// The size of the picture in pixels; the stage is stretched to fill it.
    Renderer(int width, int height);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Returns the rectangles it redrew: none for a still screen.
    std::vector<Rect> render();
    /// The same, without looking at the tree when nothing can have changed it since the last frame: no timer or
    /// frame listener has stirred, nothing is settling, and the host says that no input came (`touched`).
    std::vector<Rect> update(bool touched);
    const Surface& picture() const { return _picture; }

    /// Draws on the spare cores, at the scale of the screen, the rasters that `object` will need once it shows as
    /// it stands now, so that the frame that first shows it need not: for something hidden, or not yet on the stage.
    /// While no screen is drawn frame by frame, it does nothing.
    static void drawAhead(const DisplayObject& object);
    /// The same for `clip` as it will show on `frame` of its timeline, which is not shown now.
    static void drawAhead(Clip& clip, const Frame& frame);
    /// What was drawn ahead of `graphic` was for a screen that will not come, and goes, unless a frame has taken it.
    static void forgetAhead(const Graphic& graphic);

    /// `area` of an object's content, in its own coordinates, on a transparent ground.
    static Surface snapshot(const DisplayObject& object, const Rect& area, double scale = 1);

private:
    void repaint(const DrawItem& frame, const std::vector<Rect>& patches) const;

    Surface _picture;
    DrawListBuilder _builder;
    std::optional<std::vector<Footprint>> _shown;
    const Scheduler* _clock = nullptr;
    std::uint64_t _stirs = 0;
};

}  // namespace glimmora
