#pragma once

#include <string>
#include <vector>

#include "engine/Service.h"
#include "engine/Xml.h"

namespace glimmora::party {

/// One party as the list offers it. What a chat there costs and pays is in `PartyConstant`.
struct PartyConfigItem {
    /// The host's guest picture, from 1.
    int avatarID = -1;
    std::string name;
    /// The item sets that are let in.
    std::vector<int> dressCode;

    bool matchDressCode(int set) const;
};

/// The parties of each city, and the level at which the city opens.
class PartyConfigTable final : public Service<PartyConfigTable> {
public:
    /// The table that ships with the game; an empty one when its file cannot be read.
    PartyConfigTable();
    explicit PartyConfigTable(const Xml& root);

    /// Both are 0 for a city that the table does not have.
    int getLimit(int city) const;
    int getTotal(int city) const;
    /// Null when there is no such party.
    const PartyConfigItem* getItem(int city, int party) const;

private:
    struct PartyArray {
        int limit = 0;
        std::vector<PartyConfigItem> items;
    };

    bool hasCity(int city) const { return city >= 0 && city < std::ssize(_cities); }

    std::vector<PartyArray> _cities;
};

}  // namespace glimmora::party
