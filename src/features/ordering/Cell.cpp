/*
 * Draws a numbered tile in the art of its rule and shows whether it was tapped in turn. The rule
 * is kept by reference and must outlive the tile.
 */
#include "features/ordering/Cell.h"

namespace glimmora::ordering {
namespace {

constexpr double SIZE_FOR_3_DIGITS = 48;
constexpr double SIZE_FOR_4_DIGITS = 42;
constexpr double SIZE_FOR_MORE = 36;

}  // namespace

Cell::Cell(int id, const OrderingConstant::Rule& rule)
    : Clip(std::string("ordering/tiles#") + rule.art), _id(id), _rule(rule) {
    const std::string number = std::to_string(id + 1);
    name = "tile" + number;
    mouseChildren = false;

    TextField& field = text("textField");
    // Id 99 shows 100 and gets size 48; shorter numbers keep the field's own size.
    if (number.size() == 3) field.setSize(SIZE_FOR_3_DIGITS);
    if (number.size() == 4) field.setSize(SIZE_FOR_4_DIGITS);
    if (number.size() > 4) field.setSize(SIZE_FOR_MORE);
    field.setText(number);
}

void Cell::correct() {
    // Special tiles keep their background.
    if (!_rule.isSpecial()) child("bgMC").visible = false;
}

void Cell::wrong() {
    child("noMC").gotoAndPlay(2);
}

}  // namespace glimmora::ordering
