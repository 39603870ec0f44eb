#pragma once

#include "features/ordering/OrderingGame.h"
#include "net/CloudClient.h"
#include "ui/ScrollBar.h"
#include "util/Flicking.h"

namespace glimmora::ordering {

/// This week's ranking and last week's winners, who collect their prizes here.
class OrderingRank final : public View {
public:
    OrderingRank();

    /// Asks the server for a list. It must be on the stage.
    void load(CloudClient::Week week);

    /// This week's list has come.
    Signal<WeekScores> updated;
    Signal<> started;

private:
    bool isThisWeek() const { return _week == CloudClient::Week::THIS; }
    void show(const Ranking& ranking);
    void addRow(const RankRow& row, int inning);
    void offerPrize(Clip& bar, int prize, int inning);

    TextField& _title = text("titleField");
    Clip& _toggle = child("buttonToggle");
    Clip& _exit = child("buttonExit");
    Clip& _myLine = child("myLine");
    /// Fills the space below a short list.
    Clip& _showpiece = child("showpiece");
    Clip& _spotlights = child("spotlights");
    Clip& _window = child("window");
    Clip& _rows = _window.child("rows");
    ScrollBar& _scrollBar = child<ScrollBar>("scrollbar");
    Flicking _list;

    CloudClient::Week _week = CloudClient::Week::THIS;
};

}  // namespace glimmora::ordering
