#pragma once

#include "features/club/AbstractClub.h"

namespace glimmora::club {

/// The host offers his challenge, hears the answer, and in the end says who has won.
class ClubEvent final : public AbstractClub {
public:
    enum Panel { WELCOME_TO_CLUB, ENTER_THE_CLUB, LEAVE_THE_CLUB, CONGRATULATIONS, GAMEOVER };

    explicit ClubEvent(Panel panel);

private:
    void show(Panel panel);
    void speak(const std::string& panelName, std::string_view mood, const std::string& words);

    Clip& _panel = child("panelMC");
};

}  // namespace glimmora::club
