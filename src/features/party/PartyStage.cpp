#include "features/party/PartyStage.h"

#include <algorithm>
#include <cmath>

#include "engine/Stage.h"
#include "features/ad/ADLocal.h"

namespace glimmora::party {
namespace {

/// What the banner leaves of the screen.
constexpr Rect IN_SIGHT{0, 0, Stage::WIDTH, Stage::HEIGHT - ad::ADLocal::H0};
/// How far a guest's face lies above her spot. She can be told apart, and so picked, while her face is in sight.
constexpr double FACE_HEIGHT = 125;

}  // namespace

PartyStage::PartyStage(const PartyLayout& layout) : View(layout.art), _scrolling(layout.scrolling) {
    _figures.mouseEnabled = false;
    _overlay.mouseEnabled = false;
    if (_scrolling) {
        button("buttonUp", SILENT, std::bind_front(&PartyStage::moveScene, this, Scrolling::UP));
        button("buttonDown", SILENT, std::bind_front(&PartyStage::moveScene, this, Scrolling::DOWN));
    }
    playFX(FXConstant::SHOP_IN);
}

std::vector<NPC*> PartyStage::place(const std::vector<Seat>& seats) {
    const auto slotNamed = [this](int slot) { return _scene.find("p" + std::to_string(slot)); };
    for (int slot = 0; slotNamed(slot); ++slot) slotNamed(slot)->visible = false;

    std::vector<NPC*> guests;
    for (const Seat& seat : seats) {
        Clip& slot = _scene.child("p" + std::to_string(seat.slot));
        NPC& guest = _figures.add<NPC>(seat.picture);
        guest.name = "guest" + std::to_string(guests.size());
        guest.setPosition(slot.position());
        slot.visible = true;
        slot.onClick([this, &guest, &slot] {
            if (!_isBusy) clickNPC(guest, slot);
        });
        _slots.push_back(&slot);
        guests.push_back(&guest);
    }
    reachOnlyInSight();

    auto byDepth = guests;
    std::ranges::stable_sort(byDepth, {}, &NPC::y);
    for (NPC* guest : byDepth) guest->bringToFront();
    return guests;
}

void PartyStage::allowDragging() {
    if (!_scrolling) return;
    _scene.on<PressEvent>([this](const PressEvent& press) {
        if (_glide.running()) return;
        _dragStart = press.position;
        _scene.startDrag(_scrolling->area());
    });
    Stage::getInstance().pointerMoved.connect(*this, [this](Point pointer) {
        const Point travel = pointer - _dragStart.value_or(pointer);
        if (std::hypot(travel.x, travel.y) > Stage::TAP_SLACK) Stage::getInstance().cancelClick();
    });
    onReleaseAnywhere([this] {
        if (!std::exchange(_dragStart, std::nullopt)) return;
        turnedTo(_scrolling->showsAway(_scene.x));
        reachOnlyInSight();
    });
}

void PartyStage::moveScene(Scrolling::Button button) {
    const bool away = button == _scrolling->awayButton;
    turnedTo(away);
    _glide = _scene.tween(MOVETIME, Ease::SINE_OUT)
                 .position(away ? _scrolling->away : Point{})
                 .onUpdate([this](double /*progress*/) { reachOnlyInSight(); });
}

void PartyStage::reachOnlyInSight() {
    // Wherever the room stopped, and while it glides, a guest whose face shows above the banner takes a press.
    // One who only peeks in at an edge, or stands behind the banner, is out of reach, and a press there drags the
    // room instead. The room lies at the screen's origin.
    const Point face{0, -FACE_HEIGHT};
    for (Clip* slot : _slots) slot->mouseEnabled = IN_SIGHT.contains(_scene.position() + slot->position() + face);
}

}  // namespace glimmora::party
