#include "features/room/ItemCell.h"

#include <tuple>

#include "engine/Renderer.h"
#include "ui/Gem.h"
#include "ui/ItemThumb.h"

namespace glimmora::room {

ItemCell::ItemCell(const ItemData& item)
    : Clip(item.category == ItemConstant::CLOTHING ? "room/cells#clothing" : "room/cells#small"), _item(item) {
    name = "item" + std::to_string(item.id);
    visible = false;
}

void ItemCell::reveal() {
    visible = true;
    build();
}

void ItemCell::build() {
    Clip& container = child("container");
    if (!container.children().empty()) return;
    container.add<ItemThumb>(_item);
    if (auto gem = GemUtil::getGem(_item.packageID)) child("gem").adopt(std::move(gem));
}

void ItemCell::drawAheadAt(double atX, double scale, bool front) {
    build();
    Clip& outline = child("outline");
    const int outlineFrame = outline.currentFrame();
    const auto [nowX, nowScaleX, nowScaleY] = std::tuple(x, scaleX, scaleY);
    x = atX;
    setScale(scale);
    setFront(front);
    Renderer::drawAhead(*this);
    outline.gotoAndStop(outlineFrame);
    std::tie(x, scaleX, scaleY) = std::tuple(nowX, nowScaleX, nowScaleY);
}

}  // namespace glimmora::room
