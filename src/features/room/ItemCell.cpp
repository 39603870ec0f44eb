#include "features/room/ItemCell.h"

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
    Clip& container = child("container");
    if (!container.children().empty()) return;
    container.add<ItemThumb>(_item);
    if (auto gem = GemUtil::getGem(_item.packageID)) child("gem").adopt(std::move(gem));
}

}  // namespace glimmora::room
