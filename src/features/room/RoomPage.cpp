#include "features/room/RoomPage.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/Renderer.h"
#include "features/room/ItemStage.h"
#include "features/room/RoomViewer.h"
#include "model/ItemList.h"

namespace glimmora::room {
namespace {

using namespace ItemConstant;

constexpr std::array<std::pair<const char*, Category>, 4> CLOSET_AREAS{
    {{"button1", HAIR}, {"button2", CLOTHING}, {"button3", SHOES}, {"button4", BAG}}};

/// Leaves out of a stand-in what will be moving when its view shows: the raster that a moving part is drawn from
/// depends on the rasters it finds on its way, so it is left to the frames that show it.
void leaveOutMoving(DisplayObject& standIn) {
    for (const auto& part : standIn.children()) {
        if (part->isMoving()) {
            part->visible = false;
        } else {
            leaveOutMoving(*part);
        }
    }
}

int clampMode(int mode) {
    return std::clamp<int>(mode, 0, EXTRA);
}

/// The owned items of the category's group, the most charming first.
ItemArray ownedItems(const AvatarManager& avatar, Category category) {
    ItemList owned(avatar.itemTable());
    for (const auto& [id, count] : avatar.ownedList().list()) owned.addItem(id, count);
    ItemArray items = owned.getAllList(category);
    std::ranges::stable_sort(items, std::greater{}, &ItemData::charm);
    return items;
}

}  // namespace

RoomPage::RoomPage() : AbstractPage("room/page") {
    _door.onFrame("wide", [this] { _door.visible = false; });
    _door.onFrame("shut", [this] {
        if (const Action action = std::exchange(_whenShut, {})) action();
    });
}

void RoomPage::initialize(const Info& info) {
    _figure.initialize(avatar().avatarInfo());
    _mode = clampMode(info.whole("mode"));
    openDoorOn(_mode);
}

void RoomPage::changeMode(int mode) {
    mode = clampMode(mode);
    drawAhead(mode);
    closeDoor([this, mode] { openDoorOn(mode); });
}

void RoomPage::openDoorOn(int mode) {
    _door.gotoAndPlay("open");
    playFX(FXConstant::ROOM_OPEN);
    _content.removeChildren();
    if (_mode != INDEX) player().save();

    _mode = mode;
    _figure.visible = mode != INDEX;
    if (mode == INDEX) {
        showIndex();
    } else {
        showViewer(static_cast<Category>(mode));
    }
    _nextView.reset();
}

void RoomPage::showIndex() {
    auto& index = _content.add<Clip>("room/index");
    for (const auto& [area, category] : CLOSET_AREAS) {
        index.child(area).onClick([this, mode = category] { changeMode(mode); });
    }
    index.child("buttonExit").onClick([this] { leave(); });
}

void RoomPage::showViewer(Category category) {
    auto& viewer = _content.add<RoomViewer>(category, ownedItems(avatar(), category), _figure);
    viewer.changeRequested.connect(*this, [this](int mode) { changeMode(mode); });
    viewer.updated.connect(*this, [](int charm) { player().setItemsPrice(charm); });
}

void RoomPage::leave() {
    player().save();
    closeDoor([this] { changePage(Constant::MISSION); });
}

void RoomPage::drawAhead(int mode) {
    _nextView = std::make_unique<Clip>(mode == INDEX ? "room/index" : "room/viewer");
    leaveOutMoving(*_nextView);
    if (mode != INDEX) {
        // The arrows blink as the carousel first turns.
        _nextView->child("buttonPrev").visible = _nextView->child("buttonNext").visible = false;
    }
    Renderer::drawAhead(*_nextView);
    if (mode == INDEX) return;

    // The first cards come in at sizes of their own.
    ItemStage::drawOpeningAhead(_nextView->child("itemStage.cells"), ownedItems(avatar(), static_cast<Category>(mode)));

    // The figure waits hidden behind the closet. The cards of hair come in and are drawn before the figure, each from a
    // raster of its own, which the figure's hair drawn ahead would stand in for: that is left to the frame.
    std::vector<DisplayObject*> leftOut;
    if (mode == HAIR) {
        for (const char* layer : {"hairBack", "hairFront"}) {
            if (DisplayObject* holder = _figure.find(layer); holder && holder->visible) leftOut.push_back(holder);
        }
    }
    for (DisplayObject* holder : leftOut) holder->visible = false;
    Renderer::drawAhead(_figure);
    for (DisplayObject* holder : leftOut) holder->visible = true;
}

void RoomPage::closeDoor(Action whenShut) {
    _whenShut = std::move(whenShut);
    _door.visible = true;
    _door.gotoAndPlay("close");
}

}  // namespace glimmora::room
