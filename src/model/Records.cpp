/*
 * Keeps the small lists of the player record and converts them to and from text joined by "/".
 * Counters are stored by position and may have gaps, places are packed into one number each, and
 * ids keep their order. Each `convert` replaces the whole content, and its `toString` writes the
 * entries in stored order.
 */
#include "model/Records.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "util/Numbers.h"
#include "util/StringUtil.h"

namespace glimmora {

namespace {

constexpr char DIV = '/';
constexpr int CITY_BASE = 10;

// City 3, index 2 becomes 32. The index must stay below 10: index 10 of city 3 would collide with
// index 0 of city 4.
std::uint32_t placeCode(int city, int index) {
    return static_cast<std::uint32_t>(city * CITY_BASE + index);
}

}  // namespace

CounterList::CounterList(int size, std::optional<int> value) : _entries(static_cast<std::size_t>(size), value) {}

int CounterList::read(int position) const {
    // A negative position turns into a huge index here, so it fails the range check and reads as
    // 0.
    const auto index = static_cast<std::size_t>(position);
    return index < _entries.size() ? _entries[index].value_or(0) : 0;
}

void CounterList::write(int position, int value) {
    if (position < 0) throw std::out_of_range("negative counter position");
    const auto index = static_cast<std::size_t>(position);
    // Grows the list when needed but never shrinks it; positions skipped on the way stay empty,
    // not 0.
    _entries.resize(std::max(_entries.size(), index + 1));
    _entries[index] = value;
}

int CounterList::add(int position) {
    // An empty or missing position counts from 0, so its first call gives 1.
    write(position, wrappingAdd(read(position), 1));
    return read(position);
}

void CounterList::convert(std::string_view text) {
    _entries.clear();
    for (const auto& piece : StringUtil::split(text, DIV)) {
        _entries.push_back(piece.empty() ? std::nullopt : std::optional(parseInt(piece)));
    }
}

// Empty entries keep their separators, so later values hold their positions: 3, empty, 5 becomes
// "3//5".
std::string CounterList::toString() const {
    std::vector<std::string> pieces;
    for (const auto& entry : _entries) pieces.push_back(entry ? std::to_string(*entry) : "");
    return StringUtil::join(pieces, DIV);
}

bool PlaceRecord::isOpen(int city, int index) const {
    return std::ranges::find(_codes, placeCode(city, index)) != _codes.end();
}

void PlaceRecord::setOpen(int city, int index) {
    // The check keeps each place in the list once, so opening it again does not raise the totals.
    if (!isOpen(city, index)) _codes.push_back(placeCode(city, index));
}

int PlaceRecord::totalIn(int city) const {
    // Dividing drops the index: 32 / 10 is city 3. `cmp_equal` compares the signed city with the
    // unsigned code by value, so a negative city matches nothing.
    return static_cast<int>(
        std::ranges::count_if(_codes, [city](std::uint32_t code) { return std::cmp_equal(code / CITY_BASE, city); }));
}

void PlaceRecord::convert(std::string_view text) {
    _codes.clear();
    if (!text.empty()) {
        for (const auto& piece : StringUtil::split(text, DIV)) _codes.push_back(parseUint(piece));
    }
}

std::string PlaceRecord::toString() const {
    std::vector<std::string> pieces;
    for (const auto code : _codes) pieces.push_back(std::to_string(code));
    return StringUtil::join(pieces, DIV);
}

bool IdList::contains(int id) const {
    return std::ranges::find(_ids, id) != _ids.end();
}

void IdList::add(int id) {
    if (!contains(id)) _ids.push_back(id);
}

void IdList::convert(std::string_view text) {
    _ids = text.empty() ? std::vector<int>{} : parseIntList(text, DIV);
}

std::string IdList::toString() const {
    return joinInts(_ids, DIV);
}

}  // namespace glimmora
