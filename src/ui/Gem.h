#pragma once

#include <memory>

#include "engine/Clip.h"
#include "model/AvatarInfo.h"

namespace glimmora {

/// The gem of an item set, about 38 across around its origin. A number that is no set's
/// gives a plain stone; `GemUtil::getGem` gives nothing instead.
class Gem final : public Clip {
public:
    explicit Gem(int set);
};

namespace GemUtil {

/// Sets are numbered from 1 to this.
inline constexpr int TOTAL = 11;

/// A new gem, or null when there is no such set.
std::unique_ptr<Gem> getGem(int set);

/// Makes a set's gem the only child of `holder`, which stays empty for "no set" (0 or less).
void show(DisplayObject& holder, int set);

}  // namespace GemUtil

/// A column of six places, downwards from its origin. Each shows the gem of the item worn in its
/// category, or the category's icon when there is none.
class GemBoard final : public DisplayObject {
public:
    static constexpr int GAP = 40;

    GemBoard();

    /// Skin and "etc" have no place.
    void change(int set, ItemConstant::Category category);
    /// Sets all six places.
    void show(const AvatarInfo& outfit);
};

}  // namespace glimmora
