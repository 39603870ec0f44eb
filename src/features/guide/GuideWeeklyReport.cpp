/*
 * Shows the stored battle record if it is last week's, or else zeros and a no-data text, and then
 * resets it for the new week.
 */
#include "features/guide/GuideWeeklyReport.h"

#include <algorithm>

#include "net/CloudInfo.h"
#include "util/StringUtil.h"

namespace glimmora::guide {

void GuideWeeklyReport::initialize(const Info& info) {
    say(texts().GUIDE_WEEK_TEXT1(), texts().GUIDE_WEEK_TITLE());
    leadTo("buttonNext", Constant::GUIDE_CLOUD_START);
    playFX(FXConstant::SUPERSTAR_WIN);

    auto& record = CloudInfo::getInstance();
    const int week = std::max(info.whole("inning"), 0);
    // The record must belong to the week just before: in week 5 it has to hold 4.
    const bool played = record.inning == week - 1;
    const auto figure = [played](int value) { return StringUtil::setNotation(played ? value : 0); };
    field("subField").setText(played ? texts().GUIDE_WEEK_TEXT2() : texts().GUIDE_WEEK_NODATA());
    field("rankField").setText(played && record.hasPlace() ? figure(record.rank) : "--");
    field("scoreField").setText(figure(record.score));
    field("winField").setText("Win " + figure(record.win) + " / Loss " + figure(record.lose));

    // Comes last, because the fields above show the values that this reset replaces.
    record.resetMyInfo(week);
}

}  // namespace glimmora::guide
