#pragma once

#include "features/day/RestTable.h"
#include "ui/AbstractPage.h"

namespace glimmora::day {

/// The panel that tells what a vacation gave.
class RestPopup final : public View {
public:
    explicit RestPopup(const Art& art) : View(art) {}
    void open(RestTable::Gain gain);
};

/// Sunday's vacation, named by the info's "id": pays its rewards, shows them, then sends the player to sleep.
class Rest final : public AbstractPage {
public:
    Rest() : AbstractPage("day/vacation") {}
    void initialize(const Info& info) override;

private:
    void showResult(RestTable::Gain gain);

    RestPopup& _result = child<RestPopup>("result");
    Clip& _scene = child("scene");
};

}  // namespace glimmora::day
