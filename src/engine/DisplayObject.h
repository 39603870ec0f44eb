#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Owner.h"
#include "engine/Signal.h"
#include "engine/Tween.h"

namespace glimmora {

class DisplayObject;
class Graphic;
struct Pose;

/// A clip, child or label that the code asks for and the art does not have, or art that cannot be read.
struct ArtError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Pointer events bubble from the object that was hit. `position` is in stage coordinates.
struct PressEvent {
    Point position;
};
struct ReleaseEvent {
    Point position;
};
/// Follows the release, on the deepest object that holds both what was pressed and what was released on.
struct ClickEvent {
    Point position;
};
/// Sent to each object of a subtree, parents first, while it is being put on the stage. Does not bubble.
struct AddedEvent {};
/// Sent to each object of a subtree just before it leaves the stage. Does not bubble.
struct RemovedEvent {};

/// How an object's colours are changed, children included.
struct Effects {
    /// From -1 (black) through 0 to 1 (white).
    double brightness = 0;
    /// Mixed in by `tintAmount`; an amount of 1 makes a silhouette.
    Color tint;
    double tintAmount = 0;
    /// 0 is grey.
    double saturation = 1;
    /// Widths of the blur in stage units.
    double blurX = 0;
    double blurY = 0;

    bool operator==(const Effects&) const = default;
};

/// Where and how an object shows. These are plain fields: the renderer finds out by itself what changed.
struct Appearance : Effects {
    std::string name;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    /// Degrees, clockwise.
    double rotation = 0;
    double shear = 0;
    double alpha = 1;
    bool visible = true;
    /// When false, the pointer passes through the object and all its children.
    bool mouseEnabled = true;
    /// When false, a hit on a child counts as a hit on this object.
    bool mouseChildren = true;
    /// The whole bounding box takes the pointer, drawn or not.
    bool hitByBounds = false;
    /// The object is not shown; its parent's other children show only where it is drawn.
    bool isMask = false;
    /// Only this part, in the object's own coordinates, is shown and hit.
    std::optional<Rect> clipRect;
};

/// A node of the display tree; by itself, an empty container. A parent owns its children.
class DisplayObject : public Appearance, public Owner {
public:
    using Children = std::vector<std::unique_ptr<DisplayObject>>;

    DisplayObject() = default;
    explicit DisplayObject(std::shared_ptr<const Graphic> graphic) : _graphic(std::move(graphic)) {}
    ~DisplayObject() override;

    Point position() const { return {x, y}; }
    void setPosition(Point point) { x = point.x, y = point.y; }
    void setScale(double scale) { scaleX = scaleY = scale; }

    // The tree

    /// Makes a child on top of the others.
    template <class T = DisplayObject, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    DisplayObject& adopt(std::unique_ptr<DisplayObject> child);

    /// Takes the object out for good. Its listeners, timers, tweens and requests end at once, but it stays
    /// in memory until the frame ends, so a handler may remove its own object and carry on.
    void remove();
    void removeChildren();
    /// Hands the object to another parent, on top of its children, keeping its x and y.
    void moveTo(DisplayObject& newParent);
    /// Changes its place among its siblings; 0 is the bottom.
    void setDepth(int depth);
    void bringToFront();

    DisplayObject* parent() const { return _parent; }
    const Children& children() const { return _children; }
    /// The descendant with this name or dotted path, or null. Objects without a name are looked through.
    DisplayObject* find(std::string_view dottedPath) const;
    /// The names from the stage down to this object, joined by dots.
    std::string path() const;
    /// True for the object itself, too.
    bool contains(const DisplayObject& other) const;
    bool onStage() const;

    // Geometry

    /// From its own coordinates to its parent's, with what a timeline does to it.
    Matrix matrix() const;
    Matrix stageMatrix() const;
    /// The same once its scale has stopped moving, as far as that can be known; only its size counts.
    Matrix restingMatrix() const;
    Point localToGlobal(Point point) const { return stageMatrix() * point; }
    Point globalToLocal(Point point) const { return stageMatrix().inverse() * point; }
    /// Around everything in it that is visible, in its own coordinates.
    Rect localBounds() const { return boundsThrough({}); }
    /// The same in its parent's coordinates, as it is now scaled and rotated.
    Rect bounds() const { return boundsThrough(matrix()); }
    Rect stageBounds() const { return boundsThrough(stageMatrix()); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    bool overlaps(const DisplayObject& other) const { return stageBounds().intersects(other.stageBounds()); }

    /// Visible, and not kept away by a timeline. Says nothing of its parents.
    bool isShown() const { return visible && isPresent(); }
    /// False on the frames for which a timeline leaves it out.
    bool isPresent() const;
    /// `alpha`, times what a timeline does to it.
    double opacity() const;
    /// A tween or a loop of its own is changing it now.
    bool isMoving() const;
    /// What the object itself draws, below its children.
    const std::shared_ptr<const Graphic>& graphic() const { return _graphic; }

    /// The topmost object that takes the pointer at a point given in the parent's coordinates.
    DisplayObject* hitTest(Point point);

    // Events

    /// Listens for events of one type that are dispatched here or bubble up to here.
    template <class Event>
    void on(std::function<void(const Event&)> listener) {
        on<Event>(*this, std::move(listener));
    }
    /// For a listener that may end before this object does.
    template <class Event>
    void on(const Owner& owner, std::function<void(const Event&)> listener) {
        listen(typeid(Event), owner,
               [listener = std::move(listener)](const void* event) { listener(*static_cast<const Event*>(event)); });
    }
    /// Any struct can be an event. It is heard here, then by each parent in turn.
    template <class Event>
    void dispatch(const Event& event) {
        bubble(typeid(Event), &event);
    }

    void onPress(Action action);
    void onClick(Action action);
    /// Called when the pointer is released, wherever that is, before the click.
    void onReleaseAnywhere(Action action);
    /// True when it listens for presses or clicks.
    bool isInteractive() const;

    /// Follows the pointer until it is released, with its position kept within `limits`.
    void startDrag(std::optional<Rect> limits = {});

    // Time

    Tween tween(Duration time, Ease ease = Ease::EXPO_OUT);
    /// Ends this object's tweens where they stand, silently.
    void stopTweens();
    /// Holds every timer, tween and timeline of the subtree.
    void setPaused(bool paused) { _paused = paused; }
    bool isPaused() const override;

protected:
    void setGraphic(std::shared_ptr<const Graphic> graphic) { _graphic = std::move(graphic); }

private:
    friend class Clip;
    friend class Stage;
    friend class Tween;

    struct Channel {
        const std::type_info* type;
        Signal<const void*> signal;
    };

    void listen(const std::type_info& type, const Owner& owner, std::function<void(const void*)> listener);
    void deliver(const std::type_info& type, const void* event);
    void bubble(const std::type_info& type, const void* event);
    void broadcast(const std::type_info& type, const void* event);
    std::unique_ptr<DisplayObject> detach();
    Children::iterator slot() const;
    void retireTree();
    DisplayObject* findChild(std::string_view childName) const;
    Rect boundsThrough(const Matrix& transform) const;
    bool covers(Point point) const;
    bool letsThrough(Point local) const;

    DisplayObject* _parent = nullptr;
    Children _children;
    std::shared_ptr<const Graphic> _graphic;
    std::shared_ptr<Pose> _pose;
    std::vector<Channel> _channels;
    std::vector<Tween> _tweens;
    bool _paused = false;
    bool _leaving = false;
};

/// A pointer to a display object that turns null when the object is removed.
template <class T = DisplayObject>
class Ref {
public:
    Ref() = default;
    Ref(T& object) : _object(&object), _watch(object.watch()) {}  // NOLINT(google-explicit-constructor)

    T* get() const { return _watch.alive() ? _object : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return _watch.alive(); }

    /// Removes the object, if it is still there.
    void remove() const {
        if (T* object = get()) object->remove();
    }

private:
    T* _object = nullptr;
    Owner::Watch _watch;
};

}  // namespace glimmora
