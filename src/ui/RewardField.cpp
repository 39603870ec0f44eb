/*
 * Lays the row out from left to right, each icon placed by the measured width of the amount before
 * it, then shifts the whole row left by half its length.
 */
#include "ui/RewardField.h"

#include <cmath>

#include "util/StringUtil.h"

namespace glimmora {
namespace {

/// The space after a number, and the widths of the icons that follow.
struct Spacing {
    double gap;
    double goldWidth;
    double billWidth;
};
constexpr Spacing WITH_CASH{20, 43, 45};
constexpr Spacing WITHOUT_CASH{30, 53, 0};

void showSigned(TextField& field, int amount) {
    // Zero gets no plus.
    field.setText((amount > 0 ? "+" : "") + StringUtil::setNotation(amount));
}

}  // namespace

void RewardField::setValue(const Reward& reward) {
    const bool hasCash = has("billField");
    const Spacing spacing = hasCash ? WITH_CASH : WITHOUT_CASH;

    TextField* last = &text("charmField");
    showSigned(*last, reward.charm);
    const auto append = [&](const char* iconName, const char* fieldName, double iconWidth, int amount) {
        Clip& icon = child(iconName);
        // A previous field at 0 with a text 50.4 wide puts the gold icon at 0 + 50 + 20 = 70
        // beside cash, and the gold amount at 70 + 43 = 113.
        icon.x = last->x + std::round(last->textWidth()) + spacing.gap;
        last = &text(fieldName);
        last->x = icon.x + iconWidth;
        showSigned(*last, amount);
    };
    append("iconGold", "goldField", spacing.goldWidth, reward.gold);
    if (hasCash) append("iconBill", "billField", spacing.billWidth, reward.bill);

    // Takes the row to begin at local 0, so the last text's right end is its length.
    x = -std::round((last->x + last->textWidth()) / 2);
}

}  // namespace glimmora
