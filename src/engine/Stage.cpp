/*
 * Turns the host's pointer and key calls into events on display objects. A press notes the object
 * under the pointer, moves carry along what a handler has begun to drag, and the release ends the
 * drag and settles which object was clicked. Removed objects wait in `_removed` until the frame
 * has ended, so handlers still on the stack do not lose them.
 */
#include "engine/Stage.h"

#include "engine/Scheduler.h"
#include "engine/TextField.h"

namespace glimmora {

Stage::Stage() {
    clipRect = AREA;
    Scheduler::getInstance().frameEnded.connect(*this, [this] { sweep(); });
}

Stage::~Stage() {
    removeChildren();
    sweep();
}

// Destroying an object may bury others. The list is moved out first, so those land in a fresh one
// for the next round.
void Stage::sweep() {
    while (!_removed.empty()) std::exchange(_removed, {});
}

DisplayObject& Stage::objectAt(Point position) {
    DisplayObject* hit = hitTest(position);
    return hit ? *hit : *this;
}

void Stage::pointerDown(Point position) {
    if (_down) pointerUp(_pointer);
    _pointer = position;
    _down = true;
    DisplayObject& target = objectAt(position);
    _pressed = target;
    if (&target != _focus.get()) setFocus(nullptr);
    target.dispatch(PressEvent{position});
}

void Stage::pointerMove(Point position) {
    if (position == _pointer) return;
    _pointer = position;
    if (_dragged && _dragged->parent()) {
        const Point place = _dragged->parent()->globalToLocal(position) - _grip;
        _dragged->setPosition(_dragLimits ? _dragLimits->clamp(place) : place);
    }
    pointerMoved.emit(position);
}

void Stage::pointerUp(Point position) {
    pointerMove(position);
    if (!std::exchange(_down, false)) return;
    _dragged = {};

    DisplayObject& target = objectAt(position);
    // Pressed on one child and released on its sibling, the click goes to their nearest shared
    // ancestor.
    DisplayObject* clicked = _pressed.get();
    while (clicked && !clicked->contains(target)) clicked = clicked->parent();
    target.dispatch(ReleaseEvent{position});
    // `_pressed` is asked again because a release handler may have called `cancelClick`.
    if (clicked && std::exchange(_pressed, {})) clicked->dispatch(ClickEvent{position});
}

bool Stage::isInteractiveAt(Point position) {
    for (const auto* object = &objectAt(position); object != this; object = object->parent()) {
        if (object->isInteractive()) return true;
    }
    return false;
}

void Stage::beginDrag(DisplayObject& object, std::optional<Rect> limits) {
    if (!_down || !object.parent()) return;
    _dragged = object;
    _dragLimits = limits;
    // Pointer at 110 and object at 100 give a grip of 10; a move to 130 then puts the object at
    // 120.
    _grip = object.parent()->globalToLocal(_pointer) - object.position();
}

TextField* Stage::focus() const {
    return static_cast<TextField*>(_focus.get());
}

void Stage::setFocus(TextField* field) {
    TextField* previous = focus();
    if (field == previous) return;
    // Changed before either field is told. The old field's reaction may move the focus again,
    // hence the check below.
    _focus = field ? Ref<>(*field) : Ref<>();
    if (previous) previous->setFocused(false);
    if (field && field == focus()) field->setFocused(true);
}

void Stage::typeText(std::string_view text) {
    if (TextField* field = focus()) field->insert(text);
}

void Stage::backspace() {
    if (TextField* field = focus()) field->eraseLast();
}

}  // namespace glimmora
