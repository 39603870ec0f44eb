/*
 * Builds gem clips from set numbers and keeps a column of six holders, one per place of an outfit.
 * `GemBoard::show` looks up the item worn at each place and passes its set to `change`, which puts
 * either the gem or a faint category icon into that holder. The holders are made once and found by
 * name; only their contents change.
 */
#include "ui/Gem.h"

#include <algorithm>
#include <array>

#include "model/AvatarManager.h"

namespace glimmora {
namespace {

using namespace ItemConstant;

struct Place {
    Category category;
    const char* name;  ///< Also that of its icon.
};

/// Top to bottom.
constexpr std::array<Place, 6> PLACES{
    {{HAIR, "hair"}, {CLOTHING, "clothing"}, {SHOES, "shoes"}, {BAG, "bag"}, {NECK, "neck"}, {EYES, "eyes"}}};

constexpr double ICON_SCALE = 0.7;
constexpr double ICON_ALPHA = 0.55;

// Sets count from 1, so both 0 and the -1 used for an empty place have no gem.
bool hasGem(int set) {
    return set >= 1 && set <= GemUtil::TOTAL;
}

std::string gemName(int set) {
    return hasGem(set) ? "gem" + std::to_string(set) : "dummy";
}

}  // namespace

Gem::Gem(int set) : Clip("kit/gems#" + gemName(set)) {
    name = gemName(set);
}

std::unique_ptr<Gem> GemUtil::getGem(int set) {
    return hasGem(set) ? std::make_unique<Gem>(set) : nullptr;
}

void GemUtil::show(DisplayObject& holder, int set) {
    holder.removeChildren();
    if (set > 0) holder.add<Gem>(set);
}

GemBoard::GemBoard() {
    for (int row = 0; const Place& place : PLACES) {
        DisplayObject& holder = add();
        holder.name = place.name;
        // The first place lies at 0, the third at twice GAP.
        holder.y = GAP * row++;
    }
}

void GemBoard::change(int set, Category category) {
    const auto* place = std::ranges::find(PLACES, category, &Place::category);
    // Categories without a place on the board are passed over.
    if (place == PLACES.end()) return;

    // Cannot be null while the holders keep the names the constructor gave them from the same
    // table.
    DisplayObject& holder = *find(place->name);
    holder.removeChildren();
    if (auto gem = GemUtil::getGem(set)) {
        holder.adopt(std::move(gem));
    } else {
        auto& icon = holder.add<Clip>(std::string("kit/categories#") + place->name);
        icon.name = "icon";
        icon.setScale(ICON_SCALE);
        icon.alpha = ICON_ALPHA;
    }
}

void GemBoard::show(const AvatarInfo& outfit) {
    const ItemTable& table = AvatarManager::getInstance().itemTable();
    for (const Place& place : PLACES) {
        const ItemData* item = table.search(outfit.slot(place.category), place.category);
        // An empty place is changed as well, so that a gem from the outfit shown before gives way
        // to the icon.
        change(item ? item->packageID : -1, place.category);
    }
}

}  // namespace glimmora
