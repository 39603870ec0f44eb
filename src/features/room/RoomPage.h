#pragma once

#include <memory>

#include "ui/AbstractPage.h"
#include "ui/AvatarStage.h"

namespace glimmora::room {

/// The dressing room. It shows the closet or the items of one category, and changes between them behind
/// its doors. The outfit is saved whenever a category or the room is left.
class RoomPage final : public AbstractPage {
public:
    RoomPage();
    void initialize(const Info& info) override;

private:
    /// The mode of the closet itself; the others are the categories from hair to accessories.
    static constexpr int INDEX = 0;

    void changeMode(int mode);
    void openDoorOn(int mode);
    void showIndex();
    void showViewer(ItemConstant::Category category);
    void leave();
    void closeDoor(Action whenShut);
    /// Has what the doors will open on in `mode` drawn ahead while they close.
    void drawAhead(int mode);

    Clip& _content = child("mc");
    Clip& _door = child("doorMC");
    AvatarStage& _figure = child("avatar").add<AvatarStage>();
    Action _whenShut;
    int _mode = INDEX;
    /// A stand-in for the view the doors open on next, built off the stage, where it neither plays nor shows. It is
    /// drawn ahead on the spare cores while the doors close, so that the frame in which they open does not draw a whole
    /// new view at once, and kept until that view is made.
    std::unique_ptr<Clip> _nextView;
};

}  // namespace glimmora::room
