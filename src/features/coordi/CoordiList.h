#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Service.h"
#include "engine/Xml.h"
#include "features/coordi/CoordiConstant.h"

namespace glimmora::coordi {

/// An outfit is picked in four steps: hair, costume, shoes and accessory.
inline constexpr int TOTAL_STEP = 4;
/// Their names in the target table, in the result's info and in the art.
inline constexpr std::array<const char*, TOTAL_STEP> STEP_NAMES{"hair", "clothing", "shoes", "etc"};

/// A target of the price game.
struct CoordiItem {
    CoordiConstant::Mode mode = CoordiConstant::ITEM;
    /// The number of the list that supplies the other candidates.
    int city = 0;
    /// For each step, the ids that are offered. The first is the target's own; there always is one.
    std::array<std::vector<int>, TOTAL_STEP> ids;

    /// That list's file in the package.
    std::string candidateFile() const;
};

/// The targets in the order they are played. The player's coordi level is an index into it.
class CoordiList final : public Service<CoordiList> {
public:
    /// The table that ships with the game; an empty one when its file cannot be read.
    CoordiList();
    explicit CoordiList(const Xml& root);

    int length() const { return static_cast<int>(_targets.size()); }
    /// The row that a coordi level plays. Past the table's end every call draws one anew.
    int rowFor(int level) const;
    /// Null when there is no such row.
    const CoordiItem* getItem(int row) const;

private:
    std::vector<CoordiItem> _targets;
};

}  // namespace glimmora::coordi
