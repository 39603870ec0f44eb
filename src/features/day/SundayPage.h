#pragma once

#include "features/day/RestTable.h"
#include "ui/AbstractPage.h"

namespace glimmora::day {

/// Takes the mission board's place on Sundays: three vacations, paid for on the spot.
class SundayPage final : public AbstractPage {
public:
    SundayPage();

private:
    void book(RestTable::Vacation vacation);
};

}  // namespace glimmora::day
