#pragma once

#include "features/party/FollowTable.h"
#include "ui/AbstractPage.h"
#include "util/Flicking.h"

namespace glimmora::party {

class FollowListBar;

/// The end of the party mission: counts the followers and pays each milestone they have reached, once.
class FollowPage final : public AbstractPage {
public:
    FollowPage();
    void initialize(const Info& info) override;

private:
    static constexpr Rect WINDOW{-2, -2, 887, 377};
    static constexpr int SCROLL_HEIGHT = 275;
    static constexpr int ROWS_IN_VIEW = 5;
    static constexpr int ROW_PITCH = 66;
    static constexpr int ROW_GAP = 6;

    void buildList();
    void hideRowsOutOfView();
    void offer(int id, FollowListBar& row);

    const FollowTable& _table = FollowTable::getInstance();
    DisplayObject& _rows = child("listMC").add();
    DisplayObject& _popupLayer = add();
    Flicking _flicking{_rows, 0, SCROLL_HEIGHT};
};

}  // namespace glimmora::party
