#pragma once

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

    Clip& _content = child("mc");
    Clip& _door = child("doorMC");
    AvatarStage& _figure = child("avatar").add<AvatarStage>();
    Action _whenShut;
    int _mode = INDEX;
};

}  // namespace glimmora::room
