/*
 * Turns an owner's requests into scheduler entries and gives out the watches that tell others when
 * it has ended. Every copy of a watch shares one cell, which `retire` sets to null.
 */
#include "engine/Owner.h"

#include "engine/Scheduler.h"

namespace glimmora {

Timer Owner::after(Duration delay, Action action) const {
    return Scheduler::getInstance().addTimer(*this, delay, false, std::move(action));
}

Timer Owner::every(Duration interval, Action action) const {
    return Scheduler::getInstance().addTimer(*this, interval, true, std::move(action));
}

Timer Owner::eachFrame(Action action) const {
    return Scheduler::getInstance().addFrameListener(*this, std::move(action));
}

Owner::Watch Owner::watch() const {
    // Made on first demand, so an unwatched owner has no cell. Once retired none is made, and a
    // watch taken then is dead from the start.
    if (!_self._cell && !_retired) _self._cell = std::make_shared<const Owner*>(this);
    return _self;
}

void Owner::retire() {
    _retired = true;
    if (_self._cell) *_self._cell = nullptr;
}

}  // namespace glimmora
