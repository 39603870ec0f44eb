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

void ItemCell::drawAheadMoving(Pose from, Pose to, bool front) {
    build();
    Clip& outline = child("outline");
    const int outlineFrame = outline.currentFrame();
    const auto [nowX, nowScaleX, nowScaleY] = std::tuple(x, scaleX, scaleY);
    setFront(front);
    // A move's first frame draws what it has nothing for at the size it heads for, which the frame at rest then finds.
    x = from.x;
    setScale(from.scale);
    tween(1s).x(to.x).scale(to.scale);
    Renderer::drawAhead(*this);
    stopTweens();
    x = to.x;
    setScale(to.scale);
    Renderer::drawAhead(*this);
    outline.gotoAndStop(outlineFrame);
    std::tie(x, scaleX, scaleY) = std::tuple(nowX, nowScaleX, nowScaleY);
}

}  // namespace glimmora::room
