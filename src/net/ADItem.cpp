/*
 * Turns adverts into the server's text rows and back, and derives from the raw fields what a
 * screen may show or open. Two tables pair keys with members of ADItem, and writing and reading
 * both walk them, so a field added to a table travels both ways.
 */
#include "net/ADItem.h"

#include "engine/Url.h"
#include "util/Numbers.h"
#include "util/StringUtil.h"

namespace glimmora {

using namespace ADConstant;

std::string ADItem::text() const {
    return StringUtil::replaceAll(explain, NEWLINE, "\n");
}

std::optional<std::string> ADItem::linkToOpen() const {
    return isSafeLink(link) ? std::optional(link) : std::nullopt;
}

namespace ADFormat {
namespace {

constexpr std::pair<const char*, std::string ADItem::*> TEXTS[] = {
    {ITEM_CODE, &ADItem::code},         {ITEM_ICON, &ADItem::gameIcon}, {ITEM_IMAGE, &ADItem::image},
    {ITEM_EXPLAIN, &ADItem::explain},   {ITEM_LINK, &ADItem::link},     {ITEM_ITEMCODE, &ADItem::itemCode},
    {ITEM_ITEMNAME, &ADItem::itemName},
};
constexpr std::pair<const char*, int ADItem::*> NUMBERS[] = {
    {ITEM_ITEMCOUNT, &ADItem::itemCount},
    {ITEM_FILLTYPE, &ADItem::fillType},
};

}  // namespace

std::string writePairs(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string row;
    for (const auto& [key, value] : pairs) row += key + DIV_EQUAL + value + DIV_PAIR;
    return row;
}

std::map<std::string, std::string> readPairs(std::string_view row) {
    std::map<std::string, std::string> pairs;
    for (const auto& pair : StringUtil::split(row, DIV_PAIR, MOST_PAIRS)) {
        const auto parts = StringUtil::split(pair, DIV_EQUAL);
        // A piece without a tab has no value and is skipped.
        if (parts.size() > 1) pairs[parts[0]] = StringUtil::clearFrontAndBack(parts[1]);
    }
    return pairs;
}

std::string writeList(const std::vector<ADItem>& items) {
    std::vector<std::string> rows;
    for (const auto& item : items) {
        std::vector<std::pair<std::string, std::string>> pairs;
        for (const auto& [key, field] : TEXTS) pairs.emplace_back(key, item.*field);
        for (const auto& [key, field] : NUMBERS) pairs.emplace_back(key, std::to_string(item.*field));
        rows.push_back(writePairs(pairs));
    }
    return StringUtil::join(rows, DIV_ROW);
}

std::vector<ADItem> readList(std::string_view text, std::size_t most) {
    std::vector<ADItem> items;
    // The limit is tested after an entry is added, so without this a `most` of 0 would keep one.
    if (most == 0) return items;
    StringUtil::eachPiece(text, DIV_ROW, [&](std::string_view row) {
        auto pairs = readPairs(row);
        // True moves on to the next row, and a dropped row does not count towards `most`.
        if (pairs[ITEM_CODE].empty()) return true;
        ADItem& item = items.emplace_back();
        for (const auto& [key, field] : TEXTS) item.*field = pairs[key];
        for (const auto& [key, field] : NUMBERS) {
            // A missing number keeps the -1 of ADItem, whereas a missing text becomes "".
            if (pairs.contains(key)) item.*field = parseInt(pairs[key]);
        }
        // With `most` at 2, the second kept entry gives false and ends the walk.
        return items.size() < most;
    });
    return items;
}

}  // namespace ADFormat
}  // namespace glimmora
