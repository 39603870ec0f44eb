#include "features/coordi/CoordiConstant.h"

#include <algorithm>
#include <array>

#include "model/TarotTable.h"

namespace glimmora::coordi {

double CoordiConstant::getFactor(int level, int fortune) {
    struct Width {
        double percent;
        double lossPerLevel;
    };
    // For a bad, a so-so and a good fortune.
    constexpr std::array<Width, 3> WIDTHS{{{26, 0.25}, {28, 0.25}, {30, 0.2}}};

    const Width& width = WIDTHS[TarotTable::getValue(TarotTable::COORDI, fortune)];
    return std::max(LEAST_FACTOR, (width.percent - width.lossPerLevel * level) / 100);
}

}  // namespace glimmora::coordi
