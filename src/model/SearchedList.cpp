/*
 * Counts, reads and writes the searched items of each shop; the map writes its fields by ascending
 * shop number.
 */
#include "model/SearchedList.h"

#include "util/Numbers.h"
#include "util/Record.h"

namespace glimmora {

int SearchedList::total(int shop) const {
    // Uses `find`, since `[]` would add an empty shop that then gets saved.
    const auto found = _shops.find(shop);
    return found == _shops.end() ? 0 : found->second.total();
}

void SearchedList::convert(std::string_view key, std::string_view value) {
    _shops[parseInt(key.substr(SEARCH.size()))].convert(value);
}

std::string SearchedList::getFileData() const {
    RecordWriter record;
    for (const auto& [shop, found] : _shops) record.append(SEARCH).add(std::to_string(shop), found.toString());
    return record.text();
}

}  // namespace glimmora
