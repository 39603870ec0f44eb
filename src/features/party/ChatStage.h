#pragma once

#include "features/party/PartyStage.h"
#include "features/party/Preview.h"
#include "ui/AvatarStage.h"
#include "ui/Celebration.h"

namespace glimmora::party {

/// A party in progress: the player stands among the guests and may chat with each of them once.
/// A chat is decided and paid at the tap; the six seconds that follow only show it.
class ChatStage final : public PartyStage {
public:
    /// `host` is a guest picture.
    ChatStage(int city, int party, int host);

    /// The chats won so far.
    int friends() const { return _friends; }

    /// The player has pressed the next button, which works during a chat too.
    Signal<> exited;

private:
    void clickNPC(NPC& guest, DisplayObject& slot) override;
    void turnedTo(bool secondHalf) override;
    void standAt(const char* spotName);
    DisplayObject& addMark();

    void book(bool isGood);
    void openPreview(NPC& guest, bool isGood);
    void sendHeart();
    void showOutcome(NPC& guest, bool isGood);
    void closePreview();

    int _fee;
    int _charm;
    int _gold;
    int _guestsLeft = 0;
    int _friends = 0;

    Clip& _myAvatar = figures().add<Clip>("party/chat#self");
    AvatarStage& _myFigure = _myAvatar.child("body").add<AvatarStage>();
    DisplayObject& _avatarMark = addMark();
    Preview& _preview = overlay().add<Preview>();
    Preview& _myPreview = overlay().add<Preview>();
    StarBlast& _starBlast = overlay().add<StarBlast>();
};

}  // namespace glimmora::party
