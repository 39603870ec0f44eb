#pragma once

#include <map>
#include <string>
#include <string_view>

#include "model/Records.h"

namespace glimmora {

/// For each city shop, the items whose hidden spots the player has searched. A shop's number is
/// city × 3 + its index in the city.
class SearchedList {
public:
    /// The saved keys are this prefix followed by the shop's number.
    static constexpr std::string_view SEARCH = "search";

    /// Adds the id unless the shop has it already.
    void addData(int shop, int id) { _shops[shop].add(id); }
    int total(int shop) const;

    /// Reads one saved field, whose key begins with `SEARCH`.
    void convert(std::string_view key, std::string_view value);
    std::string getFileData() const;

private:
    std::map<int, IdList> _shops;
};

}  // namespace glimmora
