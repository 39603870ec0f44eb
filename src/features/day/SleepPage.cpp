/*
 * Plays the night animation with the day number and the stamina reward written into its digit
 * clips. The stamina is added at once, while the end of the animation moves the game on.
 */
#include "features/day/SleepPage.h"

namespace glimmora::day {
namespace {

constexpr int STAMINA_GAIN = 15;
constexpr int STAMINA_DIGITS = 2;
constexpr int DAY_DIGITS = 3;
constexpr double DIGIT_WIDTH = 60;

/// Fills the clips "digit0", "digit1" and so on from the left, and hides those that are left over.
void showDigits(Clip& row, int places, const std::string& digits) {
    for (int place = 0; place < places; ++place) {
        Clip& digit = row.child("digit" + std::to_string(place));
        digit.visible = place < std::ssize(digits);
        // Frames count from 1, so digit 0 is on frame 1; the reward of 15 uses frames 2 and 6.
        if (digit.visible) digit.gotoAndStop(digits[place] - '0' + 1);
    }
}

}  // namespace

void SleepPage::initialize(const Info& /*info*/) {
    showDay(player().day());
    showDigits(_night.child("rewardMC"), STAMINA_DIGITS, std::to_string(STAMINA_GAIN));
    player().addStamina(STAMINA_GAIN);

    _night.onEvent("complete", [this] { changePage(Constant::ONEDAY_LATER); });
}

void SleepPage::showDay(int day) {
    const std::string digits = std::to_string(day);
    const auto length = static_cast<int>(digits.size());

    Clip& counter = _night.child("dayMC.digitMC");
    // A number too long for the digit clips hides the whole counter rather than showing a cut one.
    counter.visible = length <= DAY_DIGITS;
    // Moves the row left by half a digit for each extra one, to keep it centred: 30 for day 12, 60
    // for day 100.
    counter.x -= (length - 1) * DIGIT_WIDTH / 2;
    showDigits(counter, DAY_DIGITS, digits);
}

}  // namespace glimmora::day
