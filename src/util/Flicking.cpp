/*
 * Scrolls a container by setting its y, either under a held pointer or along an eased glide. A
 * press starts a frame tick that runs drag(), which records the latest pointer moves; the release
 * turns them into a goal for glideTo(). Both share _tick, so starting one ends the other. Code
 * that repositions the content clears _dragging, so that the release that follows is ignored.
 */
#include "util/Flicking.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "engine/Stage.h"

namespace glimmora {
namespace {

/// How many of the last moves give the speed at release.
constexpr std::size_t TOTAL = 3;
/// How far the content lags behind the pointer beyond an end.
constexpr double STEP = 2;
constexpr double SPEED_FACTOR = 10;
/// The share of a glide covered in each of its frames.
constexpr std::array EASELIST{0.35, 0.25, 0.15, 0.1, 0.06, 0.04, 0.02, 0.015, 0.01, 0.005, 0.0};

}  // namespace

Flicking::Flicking(DisplayObject& rows, double top, double bottom)
    : _rows(rows), _top(std::min(top, bottom)), _bottom(std::max(top, bottom)) {
    rows.on<PressEvent>(*this, [this](const PressEvent&) { press(); });
    Stage::getInstance().on<ReleaseEvent>(*this, [this](const ReleaseEvent&) { release(); });
    Stage::getInstance().pointerMoved.connect(*this, [this](Point) {
        if (_dragging && _rows && std::abs(pointerY() - _pressY) > Stage::TAP_SLACK) Stage::getInstance().cancelClick();
    });
    rows.on<RemovedEvent>(*this, [this](const RemovedEvent&) { retire(); });
}

void Flicking::setStaticHeight(double height) {
    _staticHeight = height;
    settle();
}

void Flicking::setWindow(double top, double bottom) {
    _top = top;
    _bottom = bottom;
    settle();
}

void Flicking::settle() {
    if (!_rows) return;
    _tick.cancel();
    _dragging = false;
    _rows->y = withinEnds(_rows->y);
    changed.emit(fraction());
}

double Flicking::contentHeight() const {
    return !_rows ? 0 : _staticHeight > 0 ? _staticHeight : _rows->height();
}

double Flicking::fraction() const {
    // With a window from 100 to 500 and content 1000 high, y runs from 100 to -500, and y = -200
    // gives 300 / 600 = 0.5. canScroll() also keeps the divisor above zero.
    return canScroll() ? (_top - _rows->y) / (contentHeight() - (_bottom - _top)) : 0;
}

double Flicking::pointerY() const {
    return _rows->parent()->globalToLocal(Stage::getInstance().pointer()).y;
}

double Flicking::withinEnds(double y) const {
    // For content shorter than the window the lower bound exceeds _top; the outer min then wins
    // and the content rests at _top.
    return std::min(_top, std::max(y, _bottom - contentHeight()));
}

void Flicking::move(double fraction, bool instant) {
    moveToPoint(_top - (contentHeight() - (_bottom - _top)) * fraction, instant);
}

// The goal is not brought within the ends, and an instant move emits no signal.
void Flicking::moveToPoint(double goal, bool instant) {
    if (!canScroll()) return;
    _dragging = false;
    _tick.cancel();
    if (instant) {
        _rows->y = goal;
    } else {
        glideTo(goal);
    }
}

void Flicking::press() {
    if (!canScroll()) return;
    _dragging = true;
    _recentMoves.clear();
    _pressY = _lastPointer = pointerY();
    _grip = _pressY - _rows->y;
    _tick.cancel();
    _tick = eachFrame([this] { drag(); });
}

void Flicking::drag() {
    const double pointer = pointerY();
    const double y = pointer - _grip;
    const double inside = withinEnds(y);
    _rows->y = y > inside ? y - STEP : y < inside ? y + STEP : y;
    if (_recentMoves.size() == TOTAL) _recentMoves.erase(_recentMoves.begin());
    _recentMoves.push_back(pointer - std::exchange(_lastPointer, pointer));
    changed.emit(fraction());
}

void Flicking::release() {
    if (!std::exchange(_dragging, false)) return;
    // Moves of 4, 5 and 5 give floor(14 / 3) = 4, so a glide of 40 unless an end comes first.
    const double speed = std::floor(std::accumulate(_recentMoves.begin(), _recentMoves.end(), 0.0) / TOTAL);
    const bool pastAnEnd = withinEnds(_rows->y) != _rows->y;
    glideTo(withinEnds(_rows->y + (pastAnEnd ? 0 : speed * SPEED_FACTOR)));
}

void Flicking::glideTo(double goal) {
    _tick.cancel();
    // The distance is fixed at the start, so the shares, which add up to 1, apply to the whole
    // way: 100 is covered as 35, 25, 15 and so on. The last frame sets the goal itself, which
    // removes rounding errors.
    _tick = eachFrame([this, goal, distance = goal - _rows->y, step = std::size_t{0}]() mutable {
        _rows->y += distance * EASELIST.at(step);
        if (++step == EASELIST.size()) {
            _rows->y = goal;
            _tick.cancel();
            completed.emit();
        }
        changed.emit(fraction());
    });
}

}  // namespace glimmora
