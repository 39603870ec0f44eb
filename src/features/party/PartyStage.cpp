#include "features/party/PartyStage.h"

#include <algorithm>
#include <cmath>

#include "engine/Stage.h"

namespace glimmora::party {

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
            // A guest of the other half who only peeks in at an edge is out of reach.
            constexpr Rect IN_SIGHT{0, 0, Stage::WIDTH, 560};
            if (!_isBusy && IN_SIGHT.contains(slot.stageBounds().centre())) clickNPC(guest, slot);
        });
        guests.push_back(&guest);
    }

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
        if (std::exchange(_dragStart, std::nullopt)) turnedTo(_scrolling->showsAway(_scene.x));
    });
}

void PartyStage::moveScene(Scrolling::Button button) {
    const bool away = button == _scrolling->awayButton;
    turnedTo(away);
    _glide = _scene.tween(MOVETIME, Ease::SINE_OUT).position(away ? _scrolling->away : Point{});
}

}  // namespace glimmora::party
