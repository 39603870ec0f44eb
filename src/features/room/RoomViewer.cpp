/*
 * Shows one category's items in the carousel and compares the front one with what the avatar
 * wears. Each turn of the carousel arrives in `onMoved`, which refreshes the arrows, the front
 * item's details and the outfit's charm. `wear` and `restore` change both the figure and the
 * avatar model, then meet in `reportOutfit`, the one place that emits `updated`. Changing category
 * is only requested here, through `changeRequested`.
 */
#include "features/room/RoomViewer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "util/StringUtil.h"

namespace glimmora::room {
namespace {

using namespace ItemConstant;
using StringUtil::setNotation;

constexpr Color COLOR_UP = Color::rgb(0xff0000);
constexpr Color COLOR_DOWN = Color::rgb(0x0029ff);
constexpr double SPENT_ARROW_ALPHA = 0.3;
constexpr int BLINK_FRAME = 2;
/// From the middle of the outfit's gem to the bonus beside it.
constexpr double GEM_GAP = 18;

struct Slot {
    Category category;
    const char* button;
    const char* field;
};

constexpr std::array<Slot, 6> SLOTS{{{HAIR, "buttonHair", "hairField"},
                                     {CLOTHING, "buttonClothing", "clothingField"},
                                     {SHOES, "buttonShoes", "shoesField"},
                                     {EYES, "buttonEyes", "eyesField"},
                                     {NECK, "buttonNeck", "neckField"},
                                     {BAG, "buttonBag", "bagField"}}};
constexpr std::array HINTED_BUTTONS{"buttonHair", "buttonClothing", "buttonShoes", "buttonBag"};

int wornCharm(Category category) {
    const ItemData* item = AvatarManager::getInstance().worn(category);
    return item ? item->charm : 0;
}

}  // namespace

RoomViewer::RoomViewer(Category category, const ItemArray& list, AvatarStage& figure)
    : View("room/viewer"), _figure(figure) {
    wireCategories(category);
    button("buttonClose", SILENT, [this] { changeRequested.emit(0); });
    button("buttonPuton", SILENT, [this] { wear(); });
    button("buttonRestore", SILENT, [this] { restore(); });

    _buttonPrev.visible = _buttonNext.visible = list.size() > 1;
    _buttonPuton.visible = !list.empty();
    _gemBoard.show(avatar().avatarInfo());

    // The carousel announces its first item from inside `change`.
    _itemStage.moved.connect(*this, [this](bool forward) { onMoved(forward); });
    _itemStage.puton.connect(*this, [this] { wear(); });
    _itemStage.change(list);
}

void RoomViewer::wireCategories(Category shown) {
    for (const Slot& slot : SLOTS) {
        // The handler may keep a reference to `slot` because `SLOTS` lasts as long as the program.
        Clip& tab = button(slot.button, SILENT, [this, &slot] { changeRequested.emit(slot.category); });
        // Categories from `EXTRA` upward count as one here, so a view of `EXTRA` hides the tabs of
        // all of them, while another view hides just its own.
        tab.visible = std::min(slot.category, EXTRA) != shown;
    }
    Clip& hint = child("touchMC");
    // At each "touch" event the hint moves to the x of a button picked at random from the hinted
    // ones.
    hint.onEvent("touch", [this, &hint] { hint.x = std::trunc(child(random().pick(HINTED_BUTTONS)).x); });
}

// Needs a front item, which holds because `moved` is emitted only for a list with items. The
// opening announcement passes true, so the next arrow blinks at once if there is a second item.
void RoomViewer::onMoved(bool forward) {
    if (forward && _itemStage.hasRight()) _buttonNext.gotoAndPlay(BLINK_FRAME);
    if (!forward && _itemStage.hasLeft()) _buttonPrev.gotoAndPlay(BLINK_FRAME);
    _buttonPrev.alpha = _itemStage.hasLeft() ? 1 : SPENT_ARROW_ALPHA;
    _buttonNext.alpha = _itemStage.hasRight() ? 1 : SPENT_ARROW_ALPHA;

    const ItemData& front = *_itemStage.frontItem();
    showFrontItem(front);
    showOutfit();
    // Items are compared by address, here and in `showOutfit`. An item already worn needs no
    // drawing ahead, as putting it on would change nothing.
    if (&front != avatar().worn(front.category)) _figure.drawAhead(front);
    playFX(FXConstant::ROOM_SEARCH);
}

void RoomViewer::wear() {
    const ItemData* item = _itemStage.frontItem();
    if (!item) return;
    _figure.change(item);
    avatar().avatarInfo().changeAvatarItem(*item);
    reportOutfit();
}

void RoomViewer::restore() {
    AvatarInfo& outfit = avatar().avatarInfo();
    // Keeps the skin, sets the default hair and returns the other parts to their defaults. This
    // precedes `takeOff`, so that `worn` is asked about the new outfit.
    outfit = {.skin = outfit.skin, .hair = ConfigConstant::HAIR};
    _figure.takeOff(avatar().worn(SKIN), avatar().worn(HAIR));
    reportOutfit();
}

void RoomViewer::reportOutfit() {
    playFX(FXConstant::DRESS);
    _gemBoard.show(avatar().avatarInfo());
    showOutfit();
    updated.emit(avatar().wearItemsPrice());
}

void RoomViewer::showFrontItem(const ItemData& item) {
    GemUtil::show(child("frontGem"), item.packageID);
    text("nameField").setText(item.name);
    text("charmField").setText(setNotation(item.charm));

    // With 120 charm in front and 150 worn, the gain is -30: the marker points down and the field
    // shows 30 without its sign, in `COLOR_DOWN`. An empty place counts as 0, and equal charm
    // hides the marker and clears the field.
    const int gain = item.charm - wornCharm(item.category);
    Clip& marker = child("updown");
    marker.visible = gain != 0;
    marker.gotoAndStop(gain > 0 ? "up" : "down");
    TextField& difference = text("addField");
    difference.setColor(gain > 0 ? COLOR_UP : COLOR_DOWN);
    difference.setText(gain == 0 ? "" : setNotation(std::abs(gain)));
}

void RoomViewer::showOutfit() {
    int total = 0;
    for (const Slot& slot : SLOTS) {
        const int charm = wornCharm(slot.category);
        text(slot.field).setText(setNotation(charm));
        total += charm;
    }
    text("totalField").setText(setNotation(total));

    TextField& bonus = text("setField");
    bonus.setText(setNotation(avatar().packageReward()));
    Clip& outfitGem = child("outfitGem");
    outfitGem.visible = avatar().packageID() > 0;
    // Follows the width of the bonus just set, so the text must come first. With the field at x
    // 400 and a text 61.6 wide, the gem goes to 400 - 62 - 18 = 320.
    outfitGem.x = bonus.x - std::round(bonus.textWidth()) - GEM_GAP;
    GemUtil::show(outfitGem.child("gem"), avatar().packageID());

    // Offers the button only for an item not yet worn. For an empty list it stays hidden, as the
    // constructor left it.
    if (const ItemData* front = _itemStage.frontItem()) _buttonPuton.visible = front != avatar().worn(front->category);
}

}  // namespace glimmora::room
