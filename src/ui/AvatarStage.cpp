/*
 * Builds a figure from a fixed stack of named holders, one for each entry of `LAYERS`, and fills
 * them with the parts of the items worn. Outfits, single changes and undressing all go through
 * `dress`, which empties and refills the holders of one category. One item can therefore appear at
 * several depths, with other items between its parts.
 */
#include "ui/AvatarStage.h"

#include <array>

#include "engine/Renderer.h"
#include "model/AvatarManager.h"
#include "ui/Flash.h"
#include "ui/ItemThumb.h"

namespace glimmora {
namespace {

using namespace ItemConstant;

constexpr auto FLASH_TIME = 0.4s;
constexpr auto BLUR_TIME = 1s;
constexpr double BLUR_WIDTH = 20;

struct Layer {
    // Both the holder's name on the stage and the key by which `dress` and `drawAhead` find it
    // again.
    const char* name;
    Category category;
    std::string ItemData::*part;
};

/// Back to front.
constexpr std::array<Layer, 10> LAYERS{{{"hairBack", HAIR, &ItemData::back},
                                        {"clothingBack", CLOTHING, &ItemData::back},
                                        {"skin", SKIN, &ItemData::front},
                                        {"clothingInner", CLOTHING, &ItemData::inner},
                                        {"shoes", SHOES, &ItemData::front},
                                        {"clothingFront", CLOTHING, &ItemData::front},
                                        {"neck", NECK, &ItemData::front},
                                        {"hairFront", HAIR, &ItemData::front},
                                        {"eyes", EYES, &ItemData::front},
                                        {"bag", BAG, &ItemData::front}}};

}  // namespace

AvatarStage::AvatarStage() {
    mouseEnabled = false;
    // Children are drawn in the order they are added, so the order of `LAYERS` decides what covers
    // what.
    for (const Layer& layer : LAYERS) add().name = layer.name;
}

void AvatarStage::initialize(const AvatarInfo& outfit, bool animate) {
    const ItemTable& table = AvatarManager::getInstance().itemTable();
    for (const Category category : {SKIN, HAIR, CLOTHING, SHOES, EYES, NECK, BAG}) {
        dress(category, table.search(outfit.slot(category), category), false);
    }
    // Must follow the loop, since it shares the bag's holder: an extra item replaces the bag, and
    // without one the bag stays.
    if (const ItemData* extra = table.search(outfit.etc, ETC)) dress(BAG, extra, false);

    visible = true;
    if (animate) {
        blurX = BLUR_WIDTH;
        tween(BLUR_TIME, Ease::SINE_OUT).blurX(0);
    }
}

void AvatarStage::change(const ItemData* item, std::optional<Category> category, bool animate) {
    // The item's own category wins over the argument. With neither, nothing changes.
    if (item) category = item->category;
    if (category) dress(*category, item, animate);
}

void AvatarStage::takeOff(const ItemData* skin, const ItemData* hair, bool animate) {
    dress(SKIN, skin, true);
    dress(HAIR, hair, true);
    for (const Category category : {CLOTHING, SHOES, EYES, NECK, BAG}) dress(category, nullptr, false);
    if (animate) flashWhite(*this, FLASH_TIME);
}

void AvatarStage::drawAhead(const ItemData& item) {
    for (const Layer& layer : LAYERS) {
        if (layer.category != item.category) continue;
        // Beside what the layer holds for as long as it takes, so that it stands just where it will.
        if (DisplayObject* part = addItemPart(*find(layer.name), item.*layer.part)) {
            Renderer::drawAhead(*part);
            part->remove();
        }
    }
}

void AvatarStage::dress(Category category, const ItemData* item, bool animate) {
    for (const Layer& layer : LAYERS) {
        if (layer.category != category) continue;
        DisplayObject& holder = *find(layer.name);
        // Comes before the test for an item, so a null item leaves the holder empty. For HAIR the
        // loop matches twice, putting `back` into hairBack and `front` into hairFront.
        holder.removeChildren();
        if (item && addItemPart(holder, item->*layer.part) && animate) flashWhite(holder, FLASH_TIME);
    }
}

}  // namespace glimmora
