#include "features/rank/RankPage.h"

#include <algorithm>

#include "features/rank/RankBar.h"
#include "net/CloudClient.h"
#include "util/StringUtil.h"

namespace glimmora::rank {
namespace {

/// Beyond this the player's own rank is a plain number.
constexpr int LAST_ORDINAL = 10;
constexpr int LAST_FULL_SIZE = 999'999;
constexpr double SMALL_SIZE = 24;

}  // namespace

RankPage::RankPage() : AbstractPage("rank/page") {
    button(
        "buttonClose", [this] { changePage(Constant::INTRO); }, SILENT);
    child("listMC").clipRect = WINDOW;
    _rows.setPosition(LIST_ORIGIN);
    _rows.hitByBounds = true;
    _scrollbar.control(_flicking);
}

void RankPage::initialize(const Info& /*info*/) {
    setLoading(true);
    CloudClient::getInstance().rankFollow(*this, [this](const Result<Ranking>& ranking) {
        setLoading(false);
        if (ranking) {
            showStanding(*ranking);
            buildList(ranking->rows);
        } else if (ranking.timedOut()) {
            popups().open(texts().TITLE_ALERT(), texts().NETWORK_ERROR()).onClose(*this, [this] {
                changePage(Constant::INTRO);
            });
        }
    });
}

void RankPage::showStanding(const Ranking& ranking) {
    TextField& rank = text("rankField");
    rank.setText(ranking.rank <= LAST_ORDINAL ? ordinalRank(ranking.rank) : StringUtil::setNotation(ranking.rank));
    if (ranking.rank > LAST_FULL_SIZE) rank.setSize(SMALL_SIZE);
    text("nameField").setText(player().name());
    text("scoreField").setText(StringUtil::setNotation(ranking.score));
}

void RankPage::buildList(const std::vector<RankRow>& rows) {
    int total = 0;
    for (const RankRow& row : rows) {
        auto& bar = _rows.add<RankBar>(row);
        bar.name = "row" + std::to_string(total);
        bar.y = total++ * ROW_PITCH;
    }
    _flicking.setStaticHeight(std::max(0, total * ROW_PITCH - ROW_GAP));
}

}  // namespace glimmora::rank
