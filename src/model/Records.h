#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The small lists inside the player record. The text form of each is its entries joined by "/".

namespace glimmora {

/// Numbers by position. An empty or missing position reads as 0; an empty one is written as nothing.
class CounterList {
public:
    CounterList() = default;
    explicit CounterList(int size, std::optional<int> value = std::nullopt);

    int read(int position) const;
    void write(int position, int value);

    /// Raises a position by 1 and gives its new value.
    int add(int position);

    void convert(std::string_view text);
    std::string toString() const;

private:
    std::vector<std::optional<int>> _entries;
};

using QuestRecord = CounterList;    ///< A counter for each `Quest`.
using EventRecord = CounterList;    ///< For each `DailyEvent`, the day on which it was last done.
using MissionRecord = CounterList;  ///< Today's counter for each `Mission`.
using ClubRecord = CounterList;     ///< The love level of each man of the club.

/// The shops or the parties that were opened, each as city × 10 + its index in the city.
class PlaceRecord {
public:
    bool isOpen(int city, int index) const;
    void setOpen(int city, int index);

    int total() const { return static_cast<int>(_codes.size()); }
    int totalIn(int city) const;

    void convert(std::string_view text);
    std::string toString() const;

private:
    std::vector<std::uint32_t> _codes;
};

using ShopRecord = PlaceRecord;
using PartyRecord = PlaceRecord;

/// Distinct ids in the order in which they were added.
class IdList {
public:
    bool contains(int id) const;
    void add(int id);
    int total() const { return static_cast<int>(_ids.size()); }

    void convert(std::string_view text);
    std::string toString() const;

private:
    std::vector<int> _ids;
};

using FollowRecord = IdList;  ///< The follower rewards already taken.

}  // namespace glimmora
