/*
 * Schedules all the texts of a count on the field's own timers at the start, so nothing has to be
 * kept between steps. `run` shortens the count for small numbers, while `runFully` turns its
 * numbers into words and leaves the timing to `showInTurn`, which always ends after `steps - 1`
 * intervals.
 */
#include "ui/CountSteps.h"

#include <algorithm>

#include "util/ArrayUtil.h"
#include "util/StringUtil.h"

namespace glimmora {

std::vector<int> CountSteps::numbersBelow(int value) const {
    auto numbers = ArrayUtil::getIndex(std::min(value, steps));
    if (value > steps) {
        // Draws may repeat, and then the field stands still for a step; sorting keeps the count
        // from ever falling.
        for (int& number : numbers) number = Random::getInstance().below(value);
        std::ranges::sort(numbers);
    }
    return numbers;
}

void CountSteps::run(TextField& field, int value, Action done, int base) const {
    // Copies the prefix rather than holding `this`, so the CountSteps itself may be gone before
    // the count ends.
    const auto show = [&field, prefix = prefix](int number) {
        field.setText(prefix + StringUtil::setNotation(number));
    };
    const auto finish = [show, value, done = std::move(done)] {
        show(value);
        if (done) done();
    };
    if (!takesTime(value - base)) return finish();

    const auto numbers = numbersBelow(value - base);
    const int last = static_cast<int>(numbers.size()) - 1;
    // For a value of 3 the numbers are 0, 1 and 2: 0 shows after one interval and 3 after two.
    // With eight numbers, six show and the value follows after seven intervals.
    for (int step = 1; step < last; ++step) {
        field.after(step * interval, [show, number = base + numbers[step - 1]] { show(number); });
    }
    field.after(last * interval, finish);
}

void CountSteps::runFully(TextField& field, int value, Action done) const {
    std::vector<std::string> passed;
    // Raising 0 to 1 leaves one number to pass, so the field shows 0 while it waits.
    for (const int number : numbersBelow(std::max(value, 1)))
        passed.push_back(prefix + StringUtil::setNotation(number));
    showInTurn(field, passed, prefix + StringUtil::setNotation(value), std::move(done));
}

void CountSteps::showInTurn(TextField& field, const std::vector<std::string>& passed, std::string exact,
                            Action done) const {
    const int last = steps - 1;
    // A list shorter than the steps leaves its last words standing until the exact ones come.
    for (int step = 1; step < last && step <= std::ssize(passed); ++step) {
        field.after(step * interval, [&field, words = passed[step - 1]] { field.setText(words); });
    }
    field.after(last * interval, [&field, exact = std::move(exact), done = std::move(done)] {
        field.setText(exact);
        if (done) done();
    });
}

}  // namespace glimmora
