/*
 * Runs the carousel: `change` builds one card per item and brings in the first three, and `prev`
 * and `next` shift `_front` by one through `step`. A card's place follows from its offset, its
 * index minus `_front`, which `slotAt` turns into position, scale and brightness. Cards out of
 * reach stay hidden, and a thumbnail is built only when its card is revealed or drawn ahead. With
 * items in the list, both paths end in `stack` and then `moved`, when `_front` and the cards
 * already agree.
 */
#include "features/room/ItemStage.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace glimmora::room {
namespace {

/// Cards up to this far from the front are in sight.
constexpr int REACH = 2;

struct Slot {
    double x;
    double scale;
    double brightness;
};

/// By distance from the front, for the right side.
constexpr std::array<Slot, REACH + 1> SLOTS{{{0, 1, 0}, {110, 0.8, -0.4}, {180, 0.5, -0.7}}};
constexpr Slot PARKING{210, 0.4, -1};
/// Where the first cards come in from.
constexpr ItemCell::Pose OPENING{0, PARKING.scale};
constexpr double SMALL_Y = -20;

constexpr auto STEP_TIME = 0.3s;
constexpr auto OPENING_TIME = 0.2s;
constexpr auto OPENING_STAGGER = 0.1s;

// Mirrors the right side for negative offsets: -1 gives x -110 at scale 0.8, and -3, being beyond
// `REACH`, gives the parking place at x -210.
Slot slotAt(int offset) {
    Slot slot = std::abs(offset) > REACH ? PARKING : SLOTS[std::abs(offset)];
    if (offset < 0) slot.x = -slot.x;
    return slot;
}

double restingY(const ItemData& item) {
    return item.category == ItemConstant::CLOTHING ? 0 : SMALL_Y;
}

ItemCell::Pose poseAt(int offset) {
    const Slot slot = slotAt(offset);
    return {slot.x, slot.scale};
}

void put(ItemCell& cell, const Slot& slot) {
    cell.x = slot.x;
    cell.setScale(slot.scale);
    cell.brightness = slot.brightness;
}

Tween slide(ItemCell& cell, int offset, Duration time, Ease ease) {
    const Slot slot = slotAt(offset);
    cell.reveal();
    cell.setFront(offset == 0);
    return cell.tween(time, ease).x(slot.x).scale(slot.scale).brightness(slot.brightness);
}

}  // namespace

ItemStage::ItemStage(const Art& art) : Clip(art) {
    watchArea("buttonLeft", -1);
    watchArea("buttonCenter", 0);
    watchArea("buttonRight", 1);
}

void ItemStage::watchArea(std::string_view area, int side) {
    child(area).onPress([this, side] { _pressedSide = side; });
    child(area).on<ReleaseEvent>([this](const ReleaseEvent&) {
        if (_pressedSide < 0) {
            prev();
        } else if (_pressedSide > 0) {
            next();
        } else if (frontItem()) {
            puton.emit();
        }
    });
}

void ItemStage::change(const ItemArray& list) {
    _container.removeChildren();
    _cells.clear();
    _front = 0;
    if (list.empty()) return showPlaceholder();

    for (const ItemData* item : list) {
        auto& cell = _container.add<ItemCell>(*item);
        _cells.push_back(&cell);
        cell.y = restingY(*item);
        put(cell, PARKING);
    }
    for (int index = 0; index <= REACH && index < static_cast<int>(_cells.size()); ++index) {
        ItemCell& cell = *_cells[index];
        cell.x = OPENING.x;
        // A clothing card loses the parking darkness and stays transparent until its own delayed
        // move first updates and sets alpha to 1. The delays are 0, 0.1 and 0.2 seconds.
        if (cell.data().category == ItemConstant::CLOTHING) cell.alpha = cell.brightness = 0;
        slide(cell, index, OPENING_TIME, Ease::BACK_OUT).delay(index * OPENING_STAGGER).onUpdate([&cell](double) {
            cell.alpha = 1;
        });
    }
    stack();
    // Comes last because listeners read `frontItem`, `hasLeft` and `hasRight`, which depend on
    // `_cells` and `_front`.
    moved.emit(true);
}

void ItemStage::showPlaceholder() {
    auto& placeholder = _container.add<Clip>("room/cells#dummy");
    placeholder.y = SMALL_Y;
    placeholder.alpha = 0;
    placeholder.setScale(PARKING.scale);
    placeholder.tween(OPENING_TIME, Ease::BACK_OUT).alpha(1).scale(1);
}

void ItemStage::prev() {
    if (hasLeft()) step(-1);
}

void ItemStage::next() {
    if (hasRight()) step(1);
}

void ItemStage::step(int direction) {
    _front += direction;
    for (ItemCell* cell : _cells) {
        // An opening move that is still waiting would pull the card back to its first slot.
        cell->stopTweens();
        cell->alpha = 1;
    }
    // Must stand between stopping the old moves and starting the new ones: it needs still cards,
    // and it takes their present x and scale as the start of the coming move.
    drawAhead(direction);
    // The first card's offset is `-_front`: with `_front` at 3 the cards count -3, -2, -1, 0 and
    // so on.
    for (int offset = -_front; ItemCell * cell : _cells) {
        if (std::abs(offset) <= REACH) {
            slide(*cell, offset, STEP_TIME, Ease::SINE_OUT);
        } else if (cell->visible) {
            // A card that has just left reach is hidden where it stands. Only a later step that
            // finds it still out of reach moves it to the parking place on its side.
            cell->visible = false;
        } else {
            put(*cell, slotAt(offset));
        }
        ++offset;
    }
    stack();
    moved.emit(direction > 0);
}

void ItemStage::drawAhead(int direction) {
    const int count = static_cast<int>(_cells.size());
    // Looks one card beyond reach on both sides, since another step can bring that card in. With
    // `direction` 1, the card at offset 3 is drawn for its move to 2, while the one at -2 would go
    // to -3 and is skipped.
    for (int index = std::max(0, _front - REACH - 1); index <= std::min(count - 1, _front + REACH + 1); ++index) {
        ItemCell& cell = *_cells[index];
        const int offset = index - _front;
        if (std::abs(offset) <= REACH) cell.drawAheadMoving({cell.x, cell.scaleX}, poseAt(offset), offset == 0);
        // Then on another step the same way, the likeliest next move.
        if (const int next = offset - direction; std::abs(next) <= REACH)
            cell.drawAheadMoving(poseAt(offset), poseAt(next), next == 0);
    }
}

void ItemStage::drawOpeningAhead(Clip& cells, const ItemArray& list) {
    for (int index = 0; index <= REACH && index < static_cast<int>(list.size()); ++index) {
        auto& cell = cells.add<ItemCell>(*list[index]);
        cell.y = restingY(*list[index]);
        cell.drawAheadMoving(OPENING, poseAt(index), index == 0);
    }
}

void ItemStage::stack() {
    // Each card goes over those before it, so the order runs from the outermost pair to the front
    // card. Offsets past either end of the list are skipped.
    for (const int offset : {-2, 2, -1, 1, 0}) {
        const int index = _front + offset;
        if (index >= 0 && index < static_cast<int>(_cells.size())) _cells[index]->bringToFront();
    }
}

}  // namespace glimmora::room
