#include "features/rank/RankBar.h"

#include "util/StringUtil.h"

namespace glimmora::rank {

RankBar::RankBar(const RankRow& row) : Clip(row.mine ? "rank/rows#mine" : "rank/rows#other") {
    text("rankField").setText(ordinalRank(row.rank));
    text("nameField").setText(row.name);
    text("scoreField").setText(StringUtil::setNotation(row.score));

    Clip& medal = child("medal");
    medal.visible = row.rank >= 1 && row.rank <= medal.totalFrames();
    medal.gotoAndStop(row.rank);
}

std::string ordinalRank(int rank) {
    return rank > 0 ? StringUtil::getOrdinalNumber(rank) : "--";
}

}  // namespace glimmora::rank
