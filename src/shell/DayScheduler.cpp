/*
 * Finds the page for the next thing the player still has to do, by taking the first step of a
 * fixed list that is due today and not yet cleared.
 */
#include "shell/DayScheduler.h"

#include "ui/Constant.h"

namespace glimmora {
namespace {

enum Weekday { SUNDAY, MONDAY, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY };

}  // namespace

std::string DayScheduler::checkEvent(const UserInfoManager& player) const {
    using namespace ConfigConstant;
    // Tested before the steps, so that a player past the last day gets the ending whatever is left
    // undone.
    if (player.day() > TOTAL_DAY && !player.isFinished()) return Constant::GUIDE_ENDING;

    struct Step {
        bool due;
        DailyEvent event;
        const char* page;
    };
    const bool inContest = player.superstarLevel() < TOTAL_CITY;
    // The order of the rows is the order of the day. On a Tuesday with makeup cleared, tarot and
    // urge are not due, so the order guide comes next.
    const Step steps[] = {
        {_weekday == MONDAY, TAROT_ID, Constant::TAROT},
        {true, MAKEUP_ID, Constant::GUIDE_MAKEUP_START},
        {_weekday == MONDAY && inContest, URGE_ID, Constant::GUIDE_URGE},
        {_weekday == TUESDAY || _weekday == FRIDAY, ORDER_ID, Constant::GUIDE_ORDER_START},
        {_weekday == WEDNESDAY && inContest, SUPER_ID, Constant::SUPER},
        {_weekday == THURSDAY, FLY_ID, Constant::GUIDE_GAME_START},
        {_weekday == SATURDAY, MULTI_ID, Constant::CHECK_INNING},
        {_weekday == SUNDAY && player.clubOpened(), SEEK_ID, Constant::SEEK},
        {true, MISSION_ID, player.weekday() == SUNDAY ? Constant::SUNDAY : Constant::MISSION},
        {true, BATTLE_ID, Constant::GUIDE_BATTLE_START},
    };
    for (const Step& step : steps) {
        if (step.due && !player.hasEventCleared(step.event)) return step.page;
    }
    return Constant::SLEEP;
}

}  // namespace glimmora
