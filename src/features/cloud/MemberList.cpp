#include "features/cloud/MemberList.h"

#include <algorithm>

namespace glimmora::cloud {
namespace {

constexpr double LIST_Y0 = 60;
constexpr double VIEW_H0 = 570;
constexpr double LIST_GAP = 120;
/// The space under a row, which the last one does not need.
constexpr double LIST_MARGIN = 10;
constexpr auto CLOSE_UP_TIME = 0.3s;

}  // namespace

MemberBar::MemberBar(const Art& art, CloudFriendData member) : View(art), _member(std::move(member)) {
    text("nameField").setText(_member.name);
}

MemberList::MemberList(const Art& art) : Clip(art), _flicking(_rows, LIST_Y0, LIST_Y0 + VIEW_H0) {
    auto& scrollbar = child<ScrollBar>("scrollbar");
    scrollbar.control(_flicking);
    scrollbar.scrolled.connect(*this, [this](double) { hideDistantRows(); });
    _flicking.changed.connect(*this, [this](double) { hideDistantRows(); });
    eachFrame([this] { loadNextFace(); });
}

void MemberList::place(DisplayObject& row) {
    const int slot = length() - 1;
    row.name = "row" + std::to_string(slot);
    row.y = slot * LIST_GAP;
    measure();
}

void MemberList::removeRow(DisplayObject& row) {
    row.remove();
    int slot = 0;
    for (const auto& each : _rows.children()) each->tween(CLOSE_UP_TIME, Ease::SINE_OUT).y(slot++ * LIST_GAP);
    measure();
}

void MemberList::measure() {
    _flicking.setStaticHeight(std::max(length() * LIST_GAP - LIST_MARGIN, 1.0));
    // A list that fills the window would leave only slivers of the room behind it.
    child("cover").visible = _flicking.canScroll();
}

void MemberList::hideDistantRows() {
    // Goes by slots, not positions: a row that is closing up must show where it arrives.
    double top = _rows.y - LIST_Y0;
    for (const auto& row : _rows.children()) {
        row->visible = top > -2 * LIST_GAP && top < VIEW_H0 + LIST_MARGIN;
        top += LIST_GAP;
    }
}

void MemberList::loadNextFace() {
    if (_faceless.empty()) return;
    if (_faceless.front()) _faceless.front()->load();
    _faceless.pop_front();
}

}  // namespace glimmora::cloud
