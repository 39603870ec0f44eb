#include "features/coordi/AbstractPricePage.h"

#include <algorithm>

#include "ui/CountSteps.h"
#include "util/StringUtil.h"

namespace glimmora::coordi {
namespace {

constexpr int RANGE_STEPS = 12;
constexpr int PRICE_STEPS = 20;
constexpr auto TICK = 50ms;

/// Unlike `CountSteps::run`, a count of small numbers takes as long as any other: it just stands still.
void showInTurn(TextField& field, const std::vector<std::string>& texts, int steps, std::string exact, Action done) {
    const int last = steps - 1;
    for (int tick = 1; tick < last && tick <= std::ssize(texts); ++tick) {
        field.after(tick * TICK, [&field, words = texts[tick - 1]] { field.setText(words); });
    }
    field.after(last * TICK, [&field, exact = std::move(exact), done = std::move(done)] {
        field.setText(exact);
        done();
    });
}

}  // namespace

PriceRange AbstractPricePage::playerRange(const CoordiItem& target) {
    return rangeOf(target, avatar().itemTable(), player().level(), player().tarot());
}

std::string AbstractPricePage::rangeText(const PriceRange& range) {
    return StringUtil::setNotation(range.min) + "~" + StringUtil::setNotation(range.max);
}

void AbstractPricePage::countRange(TextField& field, const PriceRange& range, Action done) {
    const CountSteps count{.steps = RANGE_STEPS};
    const auto lows = count.numbersBelow(range.min);
    const auto highs = count.numbersBelow(range.max);
    std::vector<std::string> texts;
    for (std::size_t step = 0; step < std::min(lows.size(), highs.size()); ++step) {
        texts.push_back(rangeText({lows[step], highs[step]}));
    }
    showInTurn(field, texts, RANGE_STEPS, rangeText(range), std::move(done));
}

void AbstractPricePage::countPrice(TextField& field, int price, Action done) {
    std::vector<std::string> texts;
    for (const int number : CountSteps{.steps = PRICE_STEPS}.numbersBelow(std::max(price, 1))) {
        texts.push_back(StringUtil::setNotation(number));
    }
    showInTurn(field, texts, PRICE_STEPS, StringUtil::setNotation(price), std::move(done));
}

void AbstractPricePage::leaveWithoutData() {
    popups().open(texts().TITLE_ERROR(), texts().NODATA()).onClose(*this, [this] {
        changePage(Constant::CHECK_EVENT);
    });
}

}  // namespace glimmora::coordi
