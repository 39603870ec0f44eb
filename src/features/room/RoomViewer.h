#pragma once

#include "features/room/ItemStage.h"
#include "ui/AvatarStage.h"
#include "ui/Gem.h"
#include "ui/View.h"

namespace glimmora::room {

/// The owned items of one category beside the avatar, with what each is worth. What the player puts on
/// goes into the avatar model at once; saving it is the page's task.
class RoomViewer final : public View {
public:
    /// `ItemConstant::EXTRA` stands for all accessories. The figure stays the page's.
    RoomViewer(ItemConstant::Category category, const ItemArray& list, AvatarStage& figure);

    /// Asks for the view of a category, or with 0 for the index.
    Signal<int> changeRequested;
    /// The outfit has changed and now has this charm.
    Signal<int> updated;

private:
    void wireCategories(ItemConstant::Category shown);
    void onMoved(bool forward);
    void wear();
    void restore();
    void reportOutfit();

    void showFrontItem(const ItemData& item);
    void showOutfit();

    AvatarStage& _figure;
    ItemStage& _itemStage = child<ItemStage>("itemStage");
    GemBoard& _gemBoard = child("gemBoard").add<GemBoard>();
    Clip& _buttonPrev = child("buttonPrev");
    Clip& _buttonNext = child("buttonNext");
    Clip& _buttonPuton = child("buttonPuton");
};

}  // namespace glimmora::room
