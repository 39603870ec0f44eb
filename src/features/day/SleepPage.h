#pragma once

#include "ui/AbstractPage.h"

namespace glimmora::day {

/// The night: shows the day that ends, gives some stamina back and moves on to the next day.
class SleepPage final : public AbstractPage {
public:
    SleepPage() : AbstractPage("day/sleep") {}
    void initialize(const Info& info) override;

private:
    void showDay(int day);

    Clip& _night = child("aniMC");
};

}  // namespace glimmora::day
