/*
 * Shows one week's ranking, with a button to switch between this week and last week and another to
 * start a round. load clears the screen and asks the server, and a list that arrives goes to show,
 * which adds a row for each entry. _week, set at the start of load, decides the layout, the texts
 * and whether prizes appear. Last week's list lets the player collect her own prize through
 * offerPrize, while this week's passes her score and the top score on through updated.
 */
#include "features/ordering/OrderingRank.h"

#include <cmath>

#include "engine/Stage.h"
#include "features/rank/RankBar.h"
#include "util/StringUtil.h"

namespace glimmora::ordering {
namespace {

using StringUtil::setNotation;

/// This week's list starts below the player's own line; both reach the bottom of the stage.
constexpr double THIS_WEEK_TOP = 300;
constexpr double LAST_WEEK_TOP = 238;
constexpr double ROW_PITCH = 76;
/// A list of more rows than this has a scroll bar, even where the rest of them would fit.
constexpr std::size_t ROWS_WITHOUT_BAR = 4;
constexpr double PRIZE_CENTRE = 465;
constexpr double PRIZE_PICTURE_WIDTH = 65;
constexpr double PRIZE_TRACKING_JA = -5;
constexpr double TOGGLE_TRACKING_JA = -3;

}  // namespace

OrderingRank::OrderingRank() : View("ordering/rank"), _list(_rows, THIS_WEEK_TOP, Stage::HEIGHT) {
    text("subField").setText(texts().ORDER_SUB());
    TextField& prize = text("prizeMC.textField");
    trackInJapanese(prize, PRIZE_TRACKING_JA);
    trackInJapanese(_toggle.text("label"), TOGGLE_TRACKING_JA);
    prize.setText(texts().ORDER_PRIZE());
    // Centres the picture and the text as one, so the text and its tracking must be set before the
    // width is read. A text 100 wide gives (65 + 100) / 2 = 82.5, rounded to 83, and an x of 382.
    child("prizeMC").x = PRIZE_CENTRE - std::round((PRIZE_PICTURE_WIDTH + prize.textWidth()) / 2);
    for (const int place : {1, 2, 3}) {
        text("reward" + std::to_string(place) + "Field").setText(std::to_string(GameConstant::getReward(place)));
    }

    _rows.hitByBounds = true;
    _scrollBar.control(_list, [this] { return _rows.children().size() > ROWS_WITHOUT_BAR; });
    const auto toggle = [this] { load(isThisWeek() ? CloudClient::Week::LAST : CloudClient::Week::THIS); };
    const auto leave = [this] { changePage(Constant::MISSION); };
    const auto start = [this] { started.emit(); };
    makeButton(_toggle, SILENT, toggle);
    makeButton(_exit, SILENT, leave);
    button("buttonStart", SILENT, start);
}

void OrderingRank::load(CloudClient::Week week) {
    // Must come first, since isThisWeek() reads it for everything below.
    _week = week;
    _title.setText("");
    text("plainTitle").visible = true;
    for (const char* field : {"rankField", "nameField", "scoreField"}) _myLine.text(field).setText("");
    _myLine.visible = isThisWeek();
    _toggle.text("label").setText(isThisWeek() ? texts().ORDER_BUTTON_LASTWEEK() : texts().ORDER_BUTTON_RANK());
    // Hidden until an answer comes, so the toggle cannot ask for a second list while this one is
    // on its way.
    _toggle.visible = false;
    _exit.visible = false;

    const double top = isThisWeek() ? THIS_WEEK_TOP : LAST_WEEK_TOP;
    _window.clipRect = Rect{0, top, Stage::WIDTH, Stage::HEIGHT - top};
    _rows.removeChildren();
    _list.setWindow(top, Stage::HEIGHT);
    _list.setStaticHeight(ROW_PITCH);
    // Goes back to the start, so that the new list does not take over the scroll position of the
    // old one.
    _list.move(0, true);

    setLoading(true);
    CloudClient::getInstance().rankOrder(*this, week, [this](const Result<Ranking>& ranking) {
        setLoading(false);
        // A cut-off request never answers later, so the screen stays as it is, with only its start button.
        if (ranking.timedOut()) {
            popups().open(texts().TITLE_ALERT(), texts().NETWORK_ERROR());
            return;
        }
        _toggle.visible = true;
        if (ranking) return show(*ranking);
        _exit.visible = true;
    });
}

void OrderingRank::show(const Ranking& ranking) {
    text("plainTitle").visible = false;
    if (isThisWeek()) {
        rank::showStanding(_myLine, ranking);
        _myLine.text("dayField").setText(texts().ORDER_TIME(ranking.clearTime));
    }
    // An inning of 0 means there is no ranking. No rows are read and updated stays silent, so the
    // page keeps the scores it had.
    if (ranking.inning == 0) {
        _title.setText(texts().ORDER_NODATA(1));
    } else {
        _title.setText(isThisWeek() ? texts().ORDER_TITLE(ranking.inning)
                                    : texts().ORDER_TITLE_LASTWEEK(ranking.inning));
        for (const RankRow& row : ranking.rows) addRow(row, ranking.inning);
        if (isThisWeek()) {
            // The top score is that of the first row, which relies on the rows coming best first.
            // An empty list gives 0.
            updated.emit({.mine = ranking.score,
                          .top = ranking.rows.empty() ? 0 : ranking.rows.front().score,
                          .inning = ranking.inning});
        }
    }
    if (_rows.children().empty()) {
        _rows.add<Clip>("ordering/rows#message")
            .text("nameField")
            .setText(isThisWeek() ? texts().ORDER_NODATA_RANK() : texts().ORDER_NODATA_LASTWEEK());
    }
    // The message counts as a row too, so the height is at least one pitch. Five rows make 380.
    _list.setStaticHeight(ROW_PITCH * static_cast<double>(_rows.children().size()));
    // Tested once the rows are in place, because it is their extent that decides whether there is
    // room. The spotlights never show without the showpiece.
    _showpiece.visible = !_rows.overlaps(_showpiece);
    _spotlights.visible = _showpiece.visible && !_rows.overlaps(_spotlights);
}

void OrderingRank::addRow(const RankRow& row, int inning) {
    // Read before the new row is added, so it counts just the rows above. The third row finds 2,
    // is named row3 and lies at 152.
    const auto above = _rows.children().size();
    auto& bar = _rows.add<rank::RankBar>("ordering/rows#row", row);
    bar.name = "row" + std::to_string(above + 1);
    bar.y = ROW_PITCH * static_cast<double>(above);
    bar.child("mineMC").visible = row.mine;

    const int prize = GameConstant::getReward(row.rank);
    if (isThisWeek() || prize == 0) return;
    // The dummy gets its label even when the claim button is shown, because it takes that button's
    // place once the prize is collected.
    bar.text("buttonDummy.label").setText(setNotation(prize));
    // The player's record holds the inning of the last prize she collected, so a lower one means
    // that this prize is still due.
    if (row.mine && player().orderRewardInning() < inning) return offerPrize(bar, prize, inning);
    bar.child("buttonDummy").visible = true;
}

void OrderingRank::offerPrize(Clip& bar, int prize, int inning) {
    Clip& claim = bar.child("buttonMe");
    claim.visible = true;
    claim.text("label").setText(setNotation(prize));
    const auto collect = [&bar, &claim, prize, inning] {
        claim.visible = false;
        bar.child("buttonDummy").visible = true;
        // Checked again at the tap and marked before paying, so running this twice pays once. The
        // mark and the bills go into the same save.
        if (player().orderRewardInning() >= inning) return;
        player().setOrderRewardInning(inning);
        player().addBill(prize);
        player().save();
    };
    makeButton(claim, SILENT, collect);
}

}  // namespace glimmora::ordering
