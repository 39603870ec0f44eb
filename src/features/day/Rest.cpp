#include "features/day/Rest.h"

#include <algorithm>
#include <cstdlib>

#include "ui/Entrances.h"
#include "util/StringUtil.h"

namespace glimmora::day {
namespace {

constexpr std::array SOUNDS{FXConstant::REST1, FXConstant::REST2, FXConstant::REST3};
constexpr auto RESULT_DELAY = 6500ms;
constexpr auto SLEEP_DELAY = 3000ms;
constexpr auto FADE_TIME = 0.5s;
/// The scene pales a little behind the result.
constexpr double PALE = 0.8;
constexpr auto PALING_TIME = 0.1s;

std::string withSign(int amount) {
    return (amount < 0 ? "-" : "+") + StringUtil::setNotation(std::abs(amount));
}

}  // namespace

void RestPopup::open(RestTable::Gain gain) {
    text("titleField").setText(texts().VACATION_RESULT());
    text("charmField").setText(withSign(gain.charm));
    text("staminaField").setText(withSign(gain.stamina));

    fadeIn(*this, FADE_TIME, Ease::LINEAR);
}

void Rest::initialize(const Info& info) {
    const auto vacation =
        static_cast<RestTable::Vacation>(std::clamp<int>(info.whole("id"), RestTable::SNOWBOARD, RestTable::DANCE));
    gotoAndStop(vacation + 1);
    playFX(SOUNDS.at(vacation));

    const auto gain = RestTable::drawGain(vacation, player().tarot(), random());
    player().addCharm(gain.charm);
    player().addStamina(gain.stamina);
    // The vacation is the rest of the day, which leads to sleep: saved so with its fee and its gain, a death
    // neither draws it again nor offers another.
    player().addEventRecord(ConfigConstant::MISSION_ID);
    player().addEventRecord(ConfigConstant::BATTLE_ID);
    player().save();
    after(RESULT_DELAY, [this, gain] { showResult(gain); });
}

void Rest::showResult(RestTable::Gain gain) {
    _result.open(gain);
    _scene.tween(PALING_TIME).saturation(PALE);
    after(SLEEP_DELAY, [this] { changePage(Constant::SLEEP); });
}

}  // namespace glimmora::day
