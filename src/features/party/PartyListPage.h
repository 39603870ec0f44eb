#pragma once

#include "features/party/PartyConfigTable.h"
#include "ui/AbstractPage.h"
#include "util/Flicking.h"

namespace glimmora::party {

/// The parties of one city at a time, starting with the info's "city". The level opens a city; the worn
/// set opens a party, once for each stay on the list.
class PartyListPage final : public AbstractPage {
public:
    PartyListPage();
    void initialize(const Info& info) override;

private:
    /// Ends above the banner, with a strip of the next row showing that the list goes on.
    static constexpr Rect WINDOW{-4, -4, 868, 324};
    static constexpr int SCROLL_HEIGHT = 300;
    static constexpr int ROW_PITCH = 100;
    static constexpr int ROW_GAP = 20;

    void setUpTab(int city);
    void showCity(int city);
    void enter(int city, int party);

    const PartyConfigTable& _table = PartyConfigTable::getInstance();
    DisplayObject& _rows = child("listMC").add();
    Flicking _flicking{_rows, 0, SCROLL_HEIGHT};
};

}  // namespace glimmora::party
