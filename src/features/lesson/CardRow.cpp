#include "features/lesson/CardRow.h"

#include <algorithm>
#include <cmath>

#include "engine/Stage.h"

namespace glimmora::lesson {
namespace {

/// A gesture this long turns the page.
constexpr double SWIPE = 150;
constexpr auto TURN_TIME = 500ms;
constexpr double DOT_GAP = 5;
constexpr double DISABLED_ALPHA = 0.3;

}  // namespace

CardRow::CardRow(const Art& art) : View(art) {
    visible = false;
    _row.onPress([this] { grab(); });
    onReleaseAnywhere([this] { release(); });
}

void CardRow::openAt(int card) {
    for (int page = 0; page <= lastPage(); ++page) {
        auto& dot = _dots.add<Clip>("lesson/list#dot");
        dot.x = (page - lastPage() / 2.0) * (dot.width() + DOT_GAP);
    }
    _page = card / PER_PAGE;
    // It opens with the cards of that page exactly in the window, a little off where a turn stops.
    _row.x = -_page * PER_PAGE * PITCH;
    visible = true;
    showPage();
}

void CardRow::grab() {
    _row.stopTweens();
    _grip = {_row.x, Stage::getInstance().pointer().x};
    // Neither end of the row is pulled into the window.
    const double window = PER_PAGE * PITCH - GAP;
    _row.startDrag(Rect::between({std::min(window - rowWidth(), 0.0), _row.y}, {0, _row.y}));
}

void CardRow::release() {
    const auto grip = std::exchange(_grip, std::nullopt);
    if (!grip) return;
    auto& stage = Stage::getInstance();
    const double moved = _row.x - grip->row;
    // At its ends the row cannot follow, so there the pointer tells a tap from a pull.
    if (std::abs(moved != 0 ? moved : stage.pointer().x - grip->pointer) >= Stage::TAP_SLACK) stage.cancelClick();
    turnTo(_page + (moved <= -SWIPE ? 1 : 0) - (moved >= SWIPE ? 1 : 0));
}

void CardRow::turnTo(int page) {
    _page = std::clamp(page, 0, lastPage());
    _row.tween(TURN_TIME, Ease::SINE_OUT).x(placeOf(_page));
    showPage();
}

void CardRow::showPage() {
    const auto enable = [](Clip& arrow, bool enabled) {
        arrow.mouseEnabled = enabled;
        arrow.alpha = enabled ? 1 : DISABLED_ALPHA;
    };
    enable(_previous, _page > 0);
    enable(_next, _page < lastPage());
    for (int page = 0; const auto& dot : _dots.children()) {
        static_cast<Clip&>(*dot).gotoAndStop(page++ == _page ? "on" : "base");
    }
}

}  // namespace glimmora::lesson
