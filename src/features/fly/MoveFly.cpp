/*
 * Works out where a creature's next move ends and carries it there frame by frame. The factories
 * draw a target near the current position or across the field; the constructor pulls it inside the
 * field and fixes the angle. After that the move keeps no progress of its own, and step() changes
 * only the creature passed to it.
 */
#include "features/fly/MoveFly.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Random.h"
#include "engine/Stage.h"
#include "model/ConfigConstant.h"

namespace glimmora::fly {
namespace {

using ConfigConstant::AD_HEIGHT;
using ConfigConstant::UI_HEIGHT;

constexpr double FLIGHT_LEFT = 20;
constexpr double MARGIN = 50;
/// A target higher than this is put right under the top bar.
constexpr double CEILING = UI_HEIGHT + 100;
constexpr double TURN_RATE = 0.5;

Point whole(Point point) {
    return {std::trunc(point.x), std::trunc(point.y)};
}

Point randomIn(Point low, Point high) {
    Random& random = Random::getInstance();
    return whole({random.between(low.x, high.x), random.between(low.y, high.y)});
}

Point shifted(Point from, Point reach) {
    // One sign serves both axes, so x and y grow or shrink together. With -1 the first bound is
    // the larger one, so Random::between has to accept its bounds in either order.
    const double sign = Random::getInstance().below(2) == 0 ? -1 : 1;
    return randomIn(whole(from), whole(from) + reach * sign);
}

Point inField(Point target) {
    return {std::clamp(target.x, MARGIN, Stage::WIDTH - MARGIN),
            target.y < CEILING ? UI_HEIGHT : std::min(target.y, Stage::HEIGHT - AD_HEIGHT - MARGIN)};
}

/// The creatures are drawn facing left.
double angleTowards(Point from, Point aim) {
    const Point away = whole(from - aim);
    // The difference runs from the aim to the creature: an aim straight to the left gives 0
    // degrees, one straight above gives 90.
    return std::trunc(std::atan2(away.y, away.x) * 180 / std::numbers::pi);
}

}  // namespace

MoveFly MoveFly::flight(Point from, const Rect& body, int floor, double speed) {
    const Point corner{FLIGHT_LEFT, UI_HEIGHT};
    const Point farCorner = whole({Stage::WIDTH - body.width, floor - 2 * body.height});
    return {Mode::FLY, from, corner + randomIn(corner, farCorner), speed};
}

MoveFly MoveFly::walk(Point from, Point reach, double speed) {
    return {Mode::WALK, from, shifted(from, reach), speed};
}

MoveFly MoveFly::search(Point from, Point reach, double speed) {
    return {Mode::SEARCHING, from, shifted(from, reach), speed};
}

MoveFly::MoveFly(Mode mode, Point from, Point target, double speed)
    : _mode(mode), _target(inField(target)), _speed(speed) {
    const bool looksAbout = mode == Mode::SEARCHING;
    _angle =
        angleTowards(from, looksAbout ? randomIn({0, -UI_HEIGHT}, {Stage::WIDTH, Stage::HEIGHT - UI_HEIGHT}) : _target);
}

const char* MoveFly::look() const {
    if (_mode == Mode::SEARCHING) return "base";
    return _mode == Mode::FLY ? "fly" : "walk";
}

bool MoveFly::step(DisplayObject& creature) const {
    creature.rotation = _mode == Mode::SEARCHING ? std::lerp(creature.rotation, _angle, TURN_RATE) : _angle;
    // Covers a fixed share of the remaining way: at speed 0.25, 100 units shrink to 75, then to
    // 56.25, and are below 1 after 17 frames.
    creature.setPosition(creature.position() + (_target - creature.position()) * _speed);
    return std::abs(creature.x - _target.x) < 1;
}

}  // namespace glimmora::fly
