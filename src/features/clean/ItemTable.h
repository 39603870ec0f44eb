#pragma once

#include <string>
#include <vector>

namespace glimmora::clean {

/// The things that can lie about the room.
namespace ItemConstant {
enum Id {
    ALERT,
    BAG,
    BRA,
    DUCK,
    FRAME,
    HANDCUFFE,
    KEY,
    LIPSTICK,
    NECKLACE,
    PANTY,
    PIZZA,
    SCARF,
    SHAVE,
    SHOES,
    SKIRT,
    SOCKS,
    SOJU,
    SPIDERMAN,
    STOCKING,
    SUNGLASS,
    WHIP,
};
}  // namespace ItemConstant

/// One kind of thing. Boxes and spots are numbered from 1, as in the room's art.
struct ItemData {
    ItemConstant::Id id;
    const char* name;
    /// The box it belongs in.
    int to;
    /// The spots on which it may lie.
    std::vector<int> fromList;

    std::string picture() const { return std::string("clean/things#") + name; }
};

/// A thing of one round, and the spot where it lies.
struct Stray {
    const ItemData* data;
    int from;
};

namespace ItemTable {

const std::vector<ItemData>& entries();

/// Up to `count` different things on different spots, in random order. A thing whose spots are all taken is
/// passed over, so a request for more than twelve may fall short.
std::vector<Stray> getItemList(int count);

}  // namespace ItemTable
}  // namespace glimmora::clean
