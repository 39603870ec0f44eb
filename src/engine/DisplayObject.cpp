/*
 * Keeps a tree of nodes in which each parent owns its children, and answers questions about place,
 * hits and events by walking it. Placement runs upwards, each matrix leading from a node's own
 * coordinates to its parent's, while hits run downwards through the inverses. Listeners sit in one
 * channel for each event type; events bubble along the parents or are broadcast to a subtree.
 * Leaving for good has a fixed order: announce, retire, detach, then hand the object to the stage.
 */
#include "engine/DisplayObject.h"

#include <algorithm>

#include "engine/Graphic.h"
#include "engine/Stage.h"
#include "engine/Timeline.h"

namespace glimmora {

// The pose is shared and may outlive the object, so its pointer back is cleared here.
DisplayObject::~DisplayObject() {
    if (_pose) _pose->object = nullptr;
}

// The parent is set before the event goes out, so that listeners find the child already in place.
// A child given to a retired parent is retired at once and hears no event.
DisplayObject& DisplayObject::adopt(std::unique_ptr<DisplayObject> child) {
    DisplayObject& added = *_children.emplace_back(std::move(child));
    added._parent = this;
    if (isRetired()) {
        added.retireTree();
    } else if (onStage()) {
        const AddedEvent event;
        added.broadcast(typeid(event), &event);
    }
    return added;
}

// The event must go out before retireTree(), since deliver() skips retired objects. The _leaving
// flag stops a listener for that event from starting the removal again. Without a parent this does
// nothing.
void DisplayObject::remove() {
    if (!_parent || _leaving) return;
    _leaving = true;
    if (onStage()) {
        const RemovedEvent event;
        broadcast(typeid(event), &event);
    }
    retireTree();
    Stage::getInstance().bury(detach());
}

// Works from a copy of the pointers, because each remove() erases from _children.
void DisplayObject::removeChildren() {
    std::vector<DisplayObject*> doomed;
    for (const auto& child : _children) doomed.push_back(child.get());
    for (auto* child : doomed) child->remove();
}

// Moving an object into itself or a descendant is refused, as the branch would then own itself.
// From stage to stage, no added or removed event is sent.
void DisplayObject::moveTo(DisplayObject& newParent) {
    if (!_parent || contains(newParent)) return;
    // Has to be asked before detach(), which cuts the link to the stage.
    const bool wasOnStage = onStage();
    auto self = detach();
    if (wasOnStage && newParent.onStage()) {
        _parent = &newParent;
        newParent._children.push_back(std::move(self));
    } else {
        newParent.adopt(std::move(self));
    }
}

void DisplayObject::setDepth(int depth) {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    auto self = std::move(*slot());
    // The move left a null in the old place. Once it is gone, depth counts only the other
    // siblings: in A, B, C, setDepth(1) on A gives B, A, C, and a depth of 9 is held to 2, the
    // top.
    std::erase(siblings, nullptr);
    siblings.insert(siblings.begin() + std::clamp(depth, 0, static_cast<int>(siblings.size())), std::move(self));
}

void DisplayObject::bringToFront() {
    if (_parent) setDepth(static_cast<int>(_parent->_children.size()));
}

// Needs a parent; the search then always succeeds, since the parent owns this object.
DisplayObject::Children::iterator DisplayObject::slot() const {
    return std::ranges::find(_parent->_children, this, &std::unique_ptr<DisplayObject>::get);
}

// Ownership is taken out before the erase, which would otherwise destroy the object while it runs.
// The caller must hold on to the result.
std::unique_ptr<DisplayObject> DisplayObject::detach() {
    const auto place = slot();
    auto self = std::move(*place);
    _parent->_children.erase(place);
    _parent = nullptr;
    return self;
}

void DisplayObject::retireTree() {
    retire();
    for (const auto& child : _children) child->retireTree();
}

// For "panel.button.label" this finds "panel", then asks it for "button.label". Only the first
// match of each part is followed.
DisplayObject* DisplayObject::find(std::string_view dottedPath) const {
    const auto dot = dottedPath.find('.');
    DisplayObject* first = findChild(dottedPath.substr(0, dot));
    return first && dot != std::string_view::npos ? first->find(dottedPath.substr(dot + 1)) : first;
}

DisplayObject* DisplayObject::findChild(std::string_view childName) const {
    // Breadth first, so that an object's own child wins over a namesake deep inside an unnamed one.
    std::vector<const DisplayObject*> queue{this};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (const auto& child : queue[i]->_children) {
            // Only unnamed objects are searched further; what lies inside a named one needs a
            // dotted path.
            if (child->name.empty()) {
                queue.push_back(child.get());
            } else if (child->name == childName) {
                return child.get();
            }
        }
    }
    return nullptr;
}

// An unnamed object adds neither text nor dot: "menu", an unnamed child and "play" inside it give
// "menu.play".
std::string DisplayObject::path() const {
    const std::string above = _parent ? _parent->path() : "";
    return above.empty() || name.empty() ? above + name : above + '.' + name;
}

bool DisplayObject::contains(const DisplayObject& other) const {
    return &other == this || (other._parent && contains(*other._parent));
}

bool DisplayObject::onStage() const {
    return Stage::exists() && Stage::getInstance().contains(*this);
}

Matrix DisplayObject::matrix() const {
    // Read from the right: scale and shear, then rotation, then the move. With a shear of 0.5 and
    // scales of 1, the point (0, 10) first goes to (5, 10).
    const Matrix placed = Matrix::translation(x, y) * Matrix::rotation(rotation) * Matrix{scaleX, 0, shear, scaleY};
    return _pose ? _pose->apply(placed) : placed;
}

// Tweens are asked in the order they were made, each given what the earlier ones left.
Matrix DisplayObject::restingMatrix() const {
    Matrix resting{scaleX, 0, shear, scaleY};
    for (const Tween& each : _tweens) {
        resting.a = each.goalOf(scaleX, resting.a);
        resting.d = each.goalOf(scaleY, resting.d);
    }
    return resting;
}

bool DisplayObject::isMoving() const {
    return (_pose && !_pose->motion.loop.empty()) || std::ranges::any_of(_tweens, &Tween::running);
}

Matrix DisplayObject::stageMatrix() const {
    return _parent ? _parent->stageMatrix() * matrix() : matrix();
}

bool DisplayObject::isPresent() const {
    return !_pose || _pose->present;
}

double DisplayObject::opacity() const {
    // Clamped after multiplying, so an alpha of 1.5 under a keyed 0.5 gives 0.75, not 0.5.
    return std::clamp(_pose ? alpha * _pose->keyed.alpha * _pose->looped().alpha : alpha, 0.0, 1.0);
}

// Carries the whole transform down to each graphic, which fits closer than turning a box already
// drawn around the children. The clip and the masks narrow the result wherever they stand among
// the children.
Rect DisplayObject::boundsThrough(const Matrix& transform) const {
    Rect all = _graphic ? transform * _graphic->bounds() : Rect{};
    std::optional<Rect> window = clipRect ? std::optional(transform * *clipRect) : std::nullopt;
    for (const auto& child : _children) {
        if (!child->isShown()) continue;
        const Rect part = child->boundsThrough(transform * child->matrix());
        if (child->isMask) {
            window = part.intersection(window.value_or(part));
        } else {
            all = all.united(part);
        }
    }
    return window ? all.intersection(*window) : all;
}

// Every mask must cover the point, so a hidden one lets nothing through.
bool DisplayObject::letsThrough(Point local) const {
    if (clipRect && !clipRect->contains(local)) return false;
    return std::ranges::none_of(_children,
                                [local](const auto& child) { return child->isMask && !child->covers(local); });
}

// Takes a point in the parent's coordinates, as hitTest() does, but ignores the mouse settings and
// also answers for masks.
bool DisplayObject::covers(Point point) const {
    const Matrix transform = matrix();
    if (!isShown() || !transform.invertible()) return false;
    const Point local = transform.inverse() * point;
    if (!letsThrough(local)) return false;
    return (_graphic && _graphic->covers(local)) || std::ranges::any_of(_children, [local](const auto& child) {
               return !child->isMask && child->covers(local);
           });
}

DisplayObject* DisplayObject::hitTest(Point point) {
    if (!isShown() || !mouseEnabled || isMask) return nullptr;
    const Matrix transform = matrix();
    if (!transform.invertible()) return nullptr;
    const Point local = transform.inverse() * point;
    if (!letsThrough(local)) return nullptr;

    // Later children lie on top, so they are tried first, and the object's own graphic last.
    for (auto child = _children.rbegin(); child != _children.rend(); ++child) {
        if (DisplayObject* hit = (*child)->hitTest(local)) return mouseChildren ? hit : this;
    }
    const bool hit = hitByBounds ? localBounds().contains(local) : _graphic && _graphic->covers(local);
    return hit ? this : nullptr;
}

void DisplayObject::listen(const std::type_info& type, const Owner& owner, std::function<void(const void*)> listener) {
    auto channel = std::ranges::find_if(_channels, [&](const Channel& each) { return *each.type == type; });
    // Inserting may move the channels, so the iterator is taken anew from insert().
    if (channel == _channels.end()) channel = _channels.insert(channel, Channel{&type});
    channel->signal.connect(owner, std::move(listener));
}

void DisplayObject::deliver(const std::type_info& type, const void* event) {
    if (isRetired()) return;
    const auto channel = std::ranges::find_if(_channels, [&](const Channel& each) { return *each.type == type; });
    if (channel != _channels.end()) channel->signal.emit(event);
}

void DisplayObject::bubble(const std::type_info& type, const void* event) {
    if (isRetired()) return;
    // The route is fixed first: a listener may well take its own object out of the tree.
    std::vector<DisplayObject*> route;
    for (auto* object = this; object; object = object->_parent) route.push_back(object);
    for (auto* object : route) object->deliver(type, event);
}

// The list is complete before anyone hears the event. A child that a listener adds meanwhile is
// not in it, and gets its own event from adopt().
void DisplayObject::broadcast(const std::type_info& type, const void* event) {
    std::vector<DisplayObject*> subtree{this};
    for (std::size_t i = 0; i < subtree.size(); ++i) {
        for (const auto& child : subtree[i]->_children) subtree.push_back(child.get());
    }
    for (auto* object : subtree) object->deliver(type, event);
}

void DisplayObject::onPress(Action action) {
    on<PressEvent>([action = std::move(action)](const PressEvent&) { action(); });
}

void DisplayObject::onClick(Action action) {
    on<ClickEvent>([action = std::move(action)](const ClickEvent&) { action(); });
}

void DisplayObject::onReleaseAnywhere(Action action) {
    // Listens on the stage but is owned by this object, so it ends when this object retires.
    Stage::getInstance().on<ReleaseEvent>(*this, [action = std::move(action)](const ReleaseEvent&) { action(); });
}

bool DisplayObject::isInteractive() const {
    return std::ranges::any_of(_channels, [](const Channel& channel) {
        return *channel.type == typeid(PressEvent) || *channel.type == typeid(ClickEvent);
    });
}

void DisplayObject::startDrag(std::optional<Rect> limits) {
    Stage::getInstance().beginDrag(*this, limits);
}

Tween DisplayObject::tween(Duration time, Ease ease) {
    // Finished tweens are dropped here, when a new one is made, which keeps the list short.
    std::erase_if(_tweens, [](const Tween& each) { return !each.running(); });
    _tweens.push_back(Tween(*this, time, ease));
    return _tweens.back();
}

void DisplayObject::stopTweens() {
    for (auto& each : _tweens) each.cancel();
}

bool DisplayObject::isPaused() const {
    // Asked for every frame listener on every frame, so it climbs without a call for each level.
    for (const DisplayObject* object = this; object; object = object->_parent) {
        if (object->_paused) return true;
    }
    return false;
}

}  // namespace glimmora
