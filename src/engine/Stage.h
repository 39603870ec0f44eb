#pragma once

#include "engine/DisplayObject.h"
#include "engine/Service.h"

namespace glimmora {

class TextField;

/// The root of the display tree. The host feeds it the pointer, in stage coordinates, and the keyboard.
class Stage final : public DisplayObject, public Service<Stage> {
public:
    static constexpr int WIDTH = 960;
    static constexpr int HEIGHT = 640;
    static constexpr Rect AREA{0, 0, WIDTH, HEIGHT};
    /// How far a finger may travel and still be tapping rather than dragging.
    static constexpr double TAP_SLACK = 10;

    Stage();
    ~Stage() override;

    void pointerDown(Point position);
    void pointerMove(Point position);
    void pointerUp(Point position);
    void typeText(std::string_view text);
    void backspace();

    Point pointer() const { return _pointer; }
    bool isPointerDown() const { return _down; }
    /// The press under way will not end in a click, because it has become a drag.
    void cancelClick() { _pressed = {}; }
    /// Whether a press there would reach a listener: the host shows a hand.
    bool isInteractiveAt(Point position);

    /// The text field that takes the keyboard, or null.
    TextField* focus() const;
    void setFocus(TextField* field);

    /// Frees the objects removed so far. Happens by itself at the end of each frame.
    void sweep();

    /// After a dragged object has followed the pointer.
    Signal<Point> pointerMoved;

private:
    friend class Clip;
    friend class DisplayObject;

    void bury(std::unique_ptr<DisplayObject> object) { _removed.push_back(std::move(object)); }
    void beginDrag(DisplayObject& object, std::optional<Rect> limits);
    DisplayObject& objectAt(Point position);

    Point _pointer;
    bool _down = false;
    Ref<> _pressed;
    Ref<> _focus;
    Ref<> _dragged;
    Point _grip;
    std::optional<Rect> _dragLimits;
    Children _removed;
};

}  // namespace glimmora
