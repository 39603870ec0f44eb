/*
 * Fills a row of the ranking and the player's own standing line. Both write a rank of 0 or less as
 * "--".
 */
#include "features/rank/RankBar.h"

#include "model/UserInfoManager.h"
#include "util/StringUtil.h"

namespace glimmora::rank {
namespace {

/// Beyond this the player's own rank is a plain number.
constexpr int LAST_ORDINAL = 10;
constexpr int LAST_FULL_SIZE = 999'999;
constexpr double SMALL_SIZE = 24;

std::string ordinalRank(int rank) {
    return rank > 0 ? StringUtil::getOrdinalNumber(rank) : "--";
}

}  // namespace

RankBar::RankBar(const Art& art, const RankRow& row) : Clip(art) {
    text("rankField").setText(ordinalRank(row.rank));
    text("nameField").setText(row.name);
    text("scoreField").setText(StringUtil::setNotation(row.score));

    Clip& medal = child("medal");
    // The medal has one frame for each rank that earns it, so with three frames rank 4 shows none.
    medal.visible = row.rank >= 1 && row.rank <= medal.totalFrames();
    medal.gotoAndStop(row.rank);
}

void showStanding(Clip& line, const Ranking& ranking) {
    TextField& rank = line.text("rankField");
    // Rank 10 is still an ordinal, while 11 is a plain number.
    rank.setText(ranking.rank <= LAST_ORDINAL ? ordinalRank(ranking.rank) : StringUtil::setNotation(ranking.rank));
    // From 1,000,000 on, the rank is set in smaller type.
    if (ranking.rank > LAST_FULL_SIZE) rank.setSize(SMALL_SIZE);
    line.text("nameField").setText(UserInfoManager::getInstance().name());
    line.text("scoreField").setText(StringUtil::setNotation(ranking.score));
}

}  // namespace glimmora::rank
