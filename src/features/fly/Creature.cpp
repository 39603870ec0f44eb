/*
 * Moves one fly or butterfly of the game and reports presses on it. The constructor parks it
 * hidden beside the stage; release() starts a first flight, and from then on a frame handler steps
 * the current MoveFly and, once that has arrived, draws the next one. After the release only the
 * handler in _moving changes the position, so cancelling it is enough to stop the creature.
 */
#include "features/fly/Creature.h"

#include <cmath>

#include "engine/Random.h"
#include "engine/Stage.h"
#include "features/fly/StageData.h"
#include "model/ConfigConstant.h"

namespace glimmora::fly {
namespace {

using namespace StageData;

constexpr int FIELD_HEIGHT = Stage::HEIGHT - ConfigConstant::AD_HEIGHT - ConfigConstant::UI_HEIGHT;

/// How far and how fast a kind of creature goes.
struct Habits {
    Point searchReach;
    Point walkReach;
    int flightFloor;
    double flightSpeed;
};

constexpr Habits FLY_HABITS{{10, 10}, {200, 200}, FIELD_HEIGHT, FLY_SPEED};
constexpr Habits BUTTERFLY_HABITS{{10, 50}, {200, 500}, FIELD_HEIGHT + ConfigConstant::UI_HEIGHT, 0.4 * FLY_SPEED};

}  // namespace

Creature::Creature(Kind kind) : Clip(kind == Kind::FLY ? "fly/fly" : "fly/butterfly"), _kind(kind) {
    name = kind == Kind::FLY ? "fly" : "butterfly";
    Random& random = Random::getInstance();
    const Rect size = body();
    // Either side by chance: with a stage 600 wide and a body 40 wide, x is -640 or 640, both off
    // the stage.
    x = (Stage::WIDTH + size.width) * (random.below(2) == 0 ? -1 : 1);
    y = ConfigConstant::UI_HEIGHT + size.height + std::floor(random.between(0, FIELD_HEIGHT - 2 * size.height));
    visible = false;
    mouseChildren = false;

    onPress([this] { swat(); });
    onEvent("die", [this] { died.emit(); });
}

void Creature::release() {
    visible = true;
    startMove(MoveFly::flight(position(), body(), FIELD_HEIGHT, FLY_SPEED));
}

void Creature::freeze() {
    mouseEnabled = false;
    _moving.cancel();
}

MoveFly Creature::nextMove() const {
    const Habits& habits = _kind == Kind::FLY ? FLY_HABITS : BUTTERFLY_HABITS;
    const double haste = _kind == Kind::FLY ? _haste : 0;
    const double drawn = Random::getInstance().next();
    // The thresholds are cumulative. A draw of 0.3 is not below 0.2 but is below 0.35, so a fly
    // with a haste of 0.1 walks at 0.15 + 0.1 = 0.25.
    if (drawn < PROBABILITY[0]) return MoveFly::search(position(), habits.searchReach, SEARCHING_SPEED + haste);
    if (drawn < PROBABILITY[1]) return MoveFly::walk(position(), habits.walkReach, WALK_SPEED + haste);
    return MoveFly::flight(position(), body(), habits.flightFloor, habits.flightSpeed + haste);
}

void Creature::startMove(const MoveFly& move) {
    gotoAndStop(move.look());
    _moving.cancel();
    _moving = eachFrame([this, move] {
        if (move.step(*this)) startMove(nextMove());
    });
}

void Creature::swat() {
    // Ignoring further presses keeps hit to one emission, so a catch is counted once.
    mouseEnabled = false;
    if (_kind == Kind::FLY) {
        _moving.cancel();
        gotoAndStop("die");
    }
    hit.emit();
}

}  // namespace glimmora::fly
