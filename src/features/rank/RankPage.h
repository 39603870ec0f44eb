#pragma once

#include "net/CloudResults.h"
#include "ui/AbstractPage.h"
#include "ui/ScrollBar.h"
#include "util/Flicking.h"

namespace glimmora::rank {

/// The follower ranking as the game server holds it: the player's own standing above the top list.
class RankPage final : public AbstractPage {
public:
    RankPage();
    void initialize(const Info& info) override;

private:
    static constexpr Rect WINDOW{18, 238, 850, 280};
    static constexpr Point LIST_ORIGIN{82, 240};
    static constexpr int SCROLL_HEIGHT = 275;
    static constexpr int ROW_PITCH = 55;
    static constexpr int ROW_GAP = 5;

    void buildList(const std::vector<RankRow>& rows);

    DisplayObject& _rows = child("listMC").add();
    ScrollBar& _scrollbar = child<ScrollBar>("scrollbar");
    Flicking _flicking{_rows, LIST_ORIGIN.y, LIST_ORIGIN.y + SCROLL_HEIGHT};
};

}  // namespace glimmora::rank
