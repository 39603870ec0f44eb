/*
 * Converts between the thumb's place and a fraction of its travel. A press sets `_grip`, pointer
 * moves go through `follow` while it is set, and a release anywhere clears it. `control` joins the
 * bar to a list in both directions.
 */
#include "ui/ScrollBar.h"

#include <algorithm>

#include "engine/Bitmap.h"
#include "engine/Stage.h"
#include "util/Flicking.h"

namespace glimmora {

ScrollBar::ScrollBar(const Art& art) : Clip(art) {
    constexpr double FINGER_MARGIN = 12;
    add<Shape>(localBounds().inflated(FINGER_MARGIN, 0), Color{.alpha = 0});

    on<PressEvent>([this](const PressEvent& press) {
        const double pointer = globalToLocal(press.position).y;
        const Rect thumb = _thumb.bounds();
        const bool onThumb = pointer >= thumb.y && pointer <= thumb.bottom();
        // A press on the thumb keeps its offset, so the thumb does not jump; a press elsewhere on
        // the bar brings the thumb's centre to the pointer.
        _grip = (onThumb ? pointer : thumb.centre().y) - _thumb.y;
        follow(press.position);
    });
    Stage::getInstance().pointerMoved.connect(*this, [this](Point pointer) { follow(pointer); });
    onReleaseAnywhere([this] { _grip.reset(); });
}

void ScrollBar::setFraction(double fraction) {
    _thumb.y = _top + _travel * std::clamp(fraction, 0.0, 1.0);
}

void ScrollBar::follow(Point pointer) {
    // Without travel the division below would have no meaning.
    if (!_grip || _travel <= 0) return;
    // With `_top` 10, `_travel` 200 and a grip of 5, a pointer at 65 gives (65 - 5 - 10) / 200 =
    // 0.25.
    const double fraction = std::clamp((globalToLocal(pointer).y - *_grip - _top) / _travel, 0.0, 1.0);
    setFraction(fraction);
    scrolled.emit(fraction);
}

void ScrollBar::control(Flicking& list) {
    control(list, [&list] { return list.canScroll(); });
}

void ScrollBar::control(Flicking& list, std::function<bool()> shows) {
    const auto update = [this, shows = std::move(shows)](double fraction) {
        visible = shows();
        setFraction(fraction);
    };
    update(list.fraction());
    list.changed.connect(*this, update);
    scrolled.connect(list, [this, &list](double fraction) {
        list.move(fraction, true);
        // `follow` has already moved the thumb by now, so it is put back.
        if (!list.canScroll()) setFraction(0);
    });
}

}  // namespace glimmora
