#pragma once

#include "features/party/NPC.h"
#include "features/party/Seating.h"
#include "ui/View.h"

namespace glimmora::party {

/// A party room with people in it. The scene moves, when it is larger than the screen, and the buttons
/// stay put. What a tap on someone means is for the derived class.
class PartyStage : public View {
protected:
    explicit PartyStage(const PartyLayout& layout);

    /// Stands a guest on each seat, the nearer in front, and gives them in the order of the seats.
    std::vector<NPC*> place(const std::vector<Seat>& seats);
    /// `slot` is what was tapped; hide it and that guest cannot be picked again.
    virtual void clickNPC(NPC& guest, DisplayObject& slot) = 0;

    /// Lets the player drag a large room, as well as move it with its buttons.
    void allowDragging();
    /// The player has turned to this half of a large room.
    virtual void turnedTo(bool /*secondHalf*/) {}

    /// Both move with the scene. The overlay lies on top and never takes the pointer.
    DisplayObject& figures() { return _figures; }
    DisplayObject& overlay() { return _overlay; }

    /// While true, taps on guests are ignored.
    void setBusy(bool busy) { _isBusy = busy; }

private:
    static constexpr auto MOVETIME = 500ms;

    void moveScene(Scrolling::Button button);
    /// Only the guests who can be seen in the view take a press.
    void reachOnlyInSight();

    std::optional<Scrolling> _scrolling;
    std::vector<Clip*> _slots;
    Clip& _scene = child("scene");
    DisplayObject& _figures = _scene.child("containerMC");
    DisplayObject& _overlay = _scene.add();
    Tween _glide;
    std::optional<Point> _dragStart;
    bool _isBusy = false;
};

}  // namespace glimmora::party
