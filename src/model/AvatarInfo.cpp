/*
 * Maps each category to its outfit field through a table of member pointers, so that an item can
 * be put on by its category alone.
 */
#include "model/AvatarInfo.h"

#include "model/PackItemList.h"

namespace glimmora {
namespace {

/// In category order.
constexpr std::array SLOTS{&AvatarInfo::skin, &AvatarInfo::hair, &AvatarInfo::clothing, &AvatarInfo::shoes,
                           &AvatarInfo::eyes, &AvatarInfo::neck, &AvatarInfo::bag,      &AvatarInfo::etc};

}  // namespace

// The category indexes SLOTS unchecked, so it must be one of the eight listed there.
int AvatarInfo::slot(ItemConstant::Category category) const {
    return this->*SLOTS[category];
}

int& AvatarInfo::slot(ItemConstant::Category category) {
    return this->*SLOTS[category];
}

int AvatarInfo::packageID() const {
    const PackItemData* set = PackItemList::getInstance().match(*this);
    return set ? set->id : -1;
}

int AvatarInfo::changeAvatarItem(const ItemData& item) {
    slot(item.category) = item.id;
    if (item.category == ItemConstant::BAG) etc = DUMMY;
    if (item.category == ItemConstant::ETC) bag = DUMMY;
    // Matched last, so that the set is judged after a replaced bag or "etc" item is gone.
    return packageID();
}

}  // namespace glimmora
