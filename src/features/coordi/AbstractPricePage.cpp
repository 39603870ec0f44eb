/*
 * Gives the price game's pages a shared way to work out, write and count up prices, and a common
 * exit when the data is missing.
 */
#include "features/coordi/AbstractPricePage.h"

#include <algorithm>

#include "ui/CountSteps.h"
#include "util/StringUtil.h"

namespace glimmora::coordi {
namespace {

constexpr int RANGE_STEPS = 12;
constexpr int PRICE_STEPS = 20;
constexpr auto TICK = 50ms;

}  // namespace

PriceRange AbstractPricePage::playerRange(const CoordiItem& target) {
    return rangeOf(target, avatar().itemTable(), player().level(), player().tarot());
}

std::string AbstractPricePage::rangeText(const PriceRange& range) {
    return StringUtil::setNotation(range.min) + "~" + StringUtil::setNotation(range.max);
}

void AbstractPricePage::countRange(TextField& field, const PriceRange& range, Action done) {
    const CountSteps count{.steps = RANGE_STEPS, .interval = TICK};
    const auto lows = count.numbersBelow(range.min);
    const auto highs = count.numbersBelow(range.max);
    std::vector<std::string> texts;
    // The two ends may yield lists of different length, so the shorter one sets the number of
    // steps and neither is read past its end.
    for (std::size_t step = 0; step < std::min(lows.size(), highs.size()); ++step) {
        texts.push_back(rangeText({lows[step], highs[step]}));
    }
    // The exact range is passed apart from the steps, which are taken from numbersBelow().
    count.showInTurn(field, texts, rangeText(range), std::move(done));
}

void AbstractPricePage::countPrice(TextField& field, int price, Action done) {
    CountSteps{.steps = PRICE_STEPS, .interval = TICK}.runFully(field, price, std::move(done));
}

void AbstractPricePage::leaveWithoutData() {
    // The page changes when the popup is closed, so the player gets to read the message first.
    popups().open(texts().TITLE_ERROR(), texts().NODATA()).onClose(*this, [this] {
        changePage(Constant::CHECK_EVENT);
    });
}

}  // namespace glimmora::coordi
