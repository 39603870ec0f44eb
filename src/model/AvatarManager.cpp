/*
 * Reads and writes the avatar's save record and adds up what the outfit and the owned items are
 * worth. load hands the file's text, or the default outfit, to convert, which rebuilds the outfit,
 * the owned list and the searched spots; getFileData writes the same three back. The sums look
 * items up in the item table, so it must be loaded before they can count any item.
 */
#include "model/AvatarManager.h"

#include <algorithm>

#include "util/LocalDataManager.h"
#include "util/Numbers.h"
#include "util/Record.h"
#include "util/StringUtil.h"

namespace glimmora {
namespace {

using namespace ItemConstant;

constexpr std::string_view OWNED_KEY = "owned";

struct SavedSlot {
    std::string_view key;
    Category category;
};

// The order here is the order of these fields in the save. wearItemsPrice walks the same list.
constexpr std::array<SavedSlot, 7> SAVED_SLOTS{{{"skin", SKIN},
                                                {"hair", HAIR},
                                                {"clothing", CLOTHING},
                                                {"shoes", SHOES},
                                                {"eyes", EYES},
                                                {"neck", NECK},
                                                {"bag", BAG}}};

const SavedSlot* findSlot(std::string_view key) {
    const auto* found = std::ranges::find(SAVED_SLOTS, key, &SavedSlot::key);
    return found == SAVED_SLOTS.end() ? nullptr : found;
}

bool isKey(std::string_view key) {
    return findSlot(key) || key == OWNED_KEY || key.starts_with(SearchedList::SEARCH);
}

/// Every field of the record is closed, and the owned list is among them.
bool endsWhole(std::string_view text) {
    return text.ends_with('&') && text.find(std::string(OWNED_KEY) + '=') != std::string_view::npos;
}

}  // namespace

void AvatarManager::convert(std::string_view text) {
    if (StringUtil::clearFrontAndBack(text).empty()) text = ConfigConstant::ITEM_DEFAULT;
    // All three are emptied first, so that whatever the text leaves out ends up empty instead of
    // staying from the last record.
    _outfit = {};
    _owned = {};
    _searched = {};
    for (const auto& [key, value] : readRecord(text)) {
        if (const SavedSlot* slot = findSlot(key)) {
            _outfit.slot(slot->category) = value.empty() ? AvatarInfo::DUMMY : parseInt(value);
        } else if (key == OWNED_KEY && !value.empty()) {
            // The ids come without counts, so each is added with 1: "owned=101/201" adds 101 and
            // 201.
            for (const int id : parseIntList(value)) _owned.addData(id, 1);
        } else if (key.starts_with(SearchedList::SEARCH)) {
            _searched.convert(key, value);
        }
    }
}

std::string AvatarManager::getFileData() const {
    RecordWriter record;
    for (const auto& [key, category] : SAVED_SLOTS) record.add(key, _outfit.slot(category));
    return record.add(OWNED_KEY, _owned.list2String()).append(_searched.getFileData()).text();
}

bool AvatarManager::load() {
    const auto text = LocalDataManager::getInstance().read(FILE_NAME, {isKey, endsWhole});
    convert(text.value_or(ConfigConstant::ITEM_DEFAULT));
    return text.has_value();
}

int AvatarManager::packageReward() const {
    const PackItemData* set = _itemSets.match(_outfit);
    return set ? set->charm : 0;
}

int AvatarManager::wearItemsPrice() const {
    // The sum starts from the set's bonus, and a slot without a known item adds nothing.
    int score = packageReward();
    for (const auto& slot : SAVED_SLOTS) {
        if (const ItemData* item = worn(slot.category)) score = wrappingAdd(score, item->charm);
    }
    return score;
}

TotalItemsValue AvatarManager::ownedItemsValue() const {
    // Summed as doubles, since charm times count can pass the range of int; toInt converts the
    // totals only at the end.
    double charm = 0;
    double maxStamina = 0;
    for (const auto& [id, count] : _owned.list()) {
        // An owned id that the table does not know is left out of both totals.
        if (const ItemData* item = _itemTable.search(id)) {
            charm += static_cast<double>(item->charm) * count;
            maxStamina += static_cast<double>(item->maxStamina) * count;
        }
    }
    return {toInt(charm), toInt(maxStamina)};
}

const ItemData* AvatarManager::addOwnedItem(int id) {
    const ItemData* item = _itemTable.search(id);
    if (!item) return nullptr;
    // A prize is on no list that could have raised its shared count.
    const int count = std::max(item->owned, 1);
    // setOwned is tried first, and only when it gives false is the id added with addData.
    if (!_owned.setOwned(id, count)) _owned.addData(id, count);
    return item;
}

}  // namespace glimmora
