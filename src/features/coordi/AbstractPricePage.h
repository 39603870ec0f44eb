#pragma once

#include "features/coordi/PriceRules.h"
#include "ui/AbstractPage.h"

namespace glimmora::coordi {

/// What the three pages of the price game have in common.
class AbstractPricePage : public AbstractPage {
protected:
    /// The key under which the intro hands on the row that it announced.
    static constexpr auto ROW = "row";

    using AbstractPage::AbstractPage;

    /// As it stands for the player now.
    static PriceRange playerRange(const CoordiItem& target);
    /// "433~766".
    static std::string rangeText(const PriceRange& range);

    void countRange(TextField& field, const PriceRange& range, Action done);
    void countPrice(TextField& field, int price, Action done);

    /// Says that the game's data is missing, then returns to the day.
    void leaveWithoutData();
};

}  // namespace glimmora::coordi
