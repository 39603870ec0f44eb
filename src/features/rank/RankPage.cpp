/*
 * Fetches the follower ranking when the page opens, writes the player's standing into the page and
 * stacks one bar per row in a list moved by flicking or the scroll bar; a timeout raises an alert
 * that leads back to the intro.
 */
#include "features/rank/RankPage.h"

#include <algorithm>

#include "features/rank/RankBar.h"
#include "net/CloudClient.h"

namespace glimmora::rank {

RankPage::RankPage() : AbstractPage("rank/page") {
    const auto leave = [this] { changePage(Constant::INTRO); };
    button("buttonClose", SILENT, leave);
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
            showStanding(*this, *ranking);
            buildList(ranking->rows);
        } else if (ranking.timedOut()) {
            popups().open(texts().TITLE_ALERT(), texts().NETWORK_ERROR()).onClose(*this, [this] {
                changePage(Constant::INTRO);
            });
        }
    });
}

void RankPage::buildList(const std::vector<RankRow>& rows) {
    int total = 0;
    for (const RankRow& row : rows) {
        auto& bar = _rows.add<RankBar>(row.mine ? "rank/rows#mine" : "rank/rows#other", row);
        bar.name = "row" + std::to_string(total);
        bar.y = total++ * ROW_PITCH;
    }
    // The last row needs no gap below it: three rows give 3 * 55 - 5 = 160. An empty list would
    // give -5, so the height is held at 0.
    _flicking.setStaticHeight(std::max(0, total * ROW_PITCH - ROW_GAP));
}

}  // namespace glimmora::rank
