/*
 * Turns a total charm into a level and a progress share by searching a table built at compile
 * time. Entry i holds the least charm of level i + 1, and the entries must rise strictly: the
 * search relies on their order and the gauge divides by their differences.
 */
#include "model/LevelTable.h"

#include <algorithm>
#include <array>

namespace glimmora::LevelTable {

namespace {

/// The least charm of each level, from level 1. The first 70 are set by hand; then the steps grow evenly.
constexpr auto TABLE = [] {
    std::array<int, MAX_LEVEL> table{
        0,      200,    600,    1100,   1800,   2700,   3700,   4800,   6000,   7400,    //
        8300,   9800,   11500,  13600,  14800,  16300,  18100,  20100,  22500,  23500,   //
        25100,  27100,  29700,  32700,  33600,  35200,  37200,  39700,  41200,  44200,   //
        45100,  46300,  48100,  50100,  53100,  54600,  57100,  60100,  61500,  65000,   //
        66500,  68500,  71500,  73900,  78400,  80100,  82600,  86100,  90600,  95600,   //
        96900,  98900,  102400, 106900, 112400, 118400, 120400, 123900, 128400, 133900,  //
        140400, 143400, 149400, 155900, 162900, 170400, 178400, 186900, 195900, 205900,
    };
    // The step from `level` to the next: 10,000 at 70, 16,500 at 83, 17,000 at 84 and 130,000 at
    // 197. The last one, at 198, jumps to 10,000,000.
    const auto stepFrom = [](int level) {
        if (level < 84) return 10'000 + 500 * (level - 70);
        return level < 198 ? 17'000 + 1'000 * (level - 84) : 10'000'000;
    };
    for (std::size_t level = 70; level < table.size(); ++level) {
        table[level] = table[level - 1] + stepFrom(static_cast<int>(level));
    }
    return table;
}();

}  // namespace

// The count of thresholds not above the charm is the level: 199 gives 1, 200 gives 2.
int getLevel(int charm) {
    return static_cast<int>(std::ranges::upper_bound(TABLE, charm) - TABLE.begin());
}

double getGaugeFactor(int charm) {
    const auto level = static_cast<std::size_t>(getLevel(charm));
    // These two exits keep both table indexes below in range. A charm of 250 is level 2 and gives
    // (250 - 200) / (600 - 200) = 0.125.
    if (level == 0) return 0;
    if (level == TABLE.size()) return 1;
    return static_cast<double>(charm - TABLE[level - 1]) / (TABLE[level] - TABLE[level - 1]);
}

}  // namespace glimmora::LevelTable
