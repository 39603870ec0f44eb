#pragma once

#include "model/TarotTable.h"
#include "ui/AbstractPage.h"

namespace glimmora::day {

/// The board from which a weekday is spent: six missions, each once a day, the wardrobe, the friend
/// battle, and sleep.
class MissionPage final : public AbstractPage {
public:
    MissionPage();

private:
    Action opening(const char* page);
    void offerMission(std::string_view buttonName, ConfigConstant::Mission mission, TarotTable::Activity activity,
                      Action start);
    void goToParty();

    Clip& _panel = child("panelMC");
};

}  // namespace glimmora::day
