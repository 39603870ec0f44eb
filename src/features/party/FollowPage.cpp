/*
 * Lists the follower milestones and pays the reward of each one reached. Every item of _table gets
 * a row, and its index there is also the id under which the claim is recorded, so the order of the
 * table matters to saved records. A row's button leads to offer, whose pop-up pays, records and
 * saves on a yes and just closes on a no. The exit button stays hidden until countFollowers calls
 * back.
 */
#include "features/party/FollowPage.h"

#include <algorithm>

#include "engine/Stage.h"
#include "features/party/FollowerCount.h"
#include "model/Reward.h"
#include "net/CloudClient.h"
#include "util/StringUtil.h"

namespace glimmora::party {
namespace {

// Serves both the rows and the pop-up, so both clips need these three fields.
void showReward(Clip& view, const FollowItem& item) {
    view.text("charmField").setText(StringUtil::setNotation(item.charm));
    view.text("goldField").setText(StringUtil::setNotation(item.gold));
    view.text("billField").setText(StringUtil::setNotation(item.bill));
}

}  // namespace

/// One milestone: out of reach, waiting to be claimed, or spent.
class FollowListBar final : public View {
public:
    FollowListBar(const FollowItem& item, int followers) : View("party/milestone#row") {
        text("followField").setText(StringUtil::setNotation(item.follow));
        showReward(*this, item);
        child("bgOff").visible = false;
        const auto select = [this] { selected.emit(); };
        // Reaching the number exactly is enough: a milestone of 100 opens at 100 followers.
        button("buttonOK", FXConstant::PARTY_GIFT, select).visible = followers >= item.follow;
    }

    // Used after a claim and also while the list is built, where it hides the button that the
    // constructor has shown for a reward already taken.
    void accept() {
        child("buttonOK").visible = false;
        child("bgOn").visible = false;
        child("bgOff").visible = true;
    }

    Signal<> selected;
};

FollowPage::FollowPage() : AbstractPage("party/follow") {
    text("textField").setText(texts().FOLLOW_MESSAGE());
    const auto leave = [this] { changePage(Constant::MISSION); };
    button("buttonExit", SILENT, leave).visible = false;
    child("listMC").clipRect = WINDOW;
    _rows.hitByBounds = true;
}

void FollowPage::initialize(const Info& /*info*/) {
    // The server is asked for the ranking on every visit, though nothing here shows it.
    CloudClient::getInstance().rankFollow(*this, [](const auto&) {});
    buildList();
    countFollowers(text("tempField"), player().tempFollow(), text("totalField"), player().follow(),
                   [this] { child("buttonExit").visible = true; });
}

void FollowPage::buildList() {
    const int total = static_cast<int>(_table.items.size());
    for (int id = 0; id < total; ++id) {
        auto& row = _rows.add<FollowListBar>(_table.items[id], player().follow());
        row.name = "row" + std::to_string(id);
        row.y = id * ROW_PITCH;
        if (player().hasFollowRecord(id)) row.accept();
        row.selected.connect(*this, [this, id, &row] { offer(id, row); });
    }
    // Connected before the list is first moved, so that a change reported by the lines below is
    // heard too.
    _flicking.changed.connect(*this, [this](double) { hideRowsOutOfView(); });
    // The last row has no gap after it. An empty list would come out negative, hence the 0.
    _flicking.setStaticHeight(std::max(0, total * ROW_PITCH - ROW_GAP));
    // Opens at the last milestone passed, but no further than the last full view. With 20 rows, 4
    // in view and 18 passed, row 16 comes to the top.
    _flicking.moveToPoint(-std::min(total - ROWS_IN_VIEW, _table.lastPassed(player().follow())) * ROW_PITCH);
}

void FollowPage::hideRowsOutOfView() {
    for (const auto& row : _rows.children()) {
        const double top = _rows.y + row->y;
        // A row is its pitch less the gap in height, and it stays visible while any part of it
        // lies between 0 and the window's bottom.
        row->visible = top + ROW_PITCH - ROW_GAP > 0 && top < WINDOW.bottom();
    }
}

void FollowPage::offer(int id, FollowListBar& row) {
    const FollowItem& item = _table.items[id];
    _popupLayer.add<Clip>("kit/widgets#shield");
    Clip& popup = _popupLayer.add<Clip>("party/milestone#popup");
    popup.name = "reward";
    popup.setPosition(Stage::AREA.centre());
    showReward(popup, item);
    popIn(popup, Ease::BACK_OUT);

    const auto close = [this] { _popupLayer.removeChildren(); };
    // close is copied because it is a local that ends with offer, while item and row belong to the
    // page and can be held by reference.
    const auto claim = [id, &item, &row, close] {
        payReward({item.charm, item.gold, item.bill});
        player().addFollowRecord(id);
        player().save();
        row.accept();
        close();
    };
    makeButton(popup.child("buttonOK"), SILENT, claim);
    makeButton(popup.child("buttonCancel"), SILENT, close);
}

}  // namespace glimmora::party
