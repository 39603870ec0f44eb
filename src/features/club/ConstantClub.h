#pragma once

namespace glimmora::club {

/// The three men, in the order of their love levels in the player record.
enum Man { CHRIS, RYAN, JOSH };

/// The club's sub-screens.
enum class ConstantClub {
    CLUB_EVENT,  ///< The host's welcome.
    CHOICE_MAN,
    SELECT_MAN,
    DATE_MAN,
    SUCCESS_LOVE,
    FAILED_LOVE,
    PROPOSE,
    PROPOSE_PRINCE,
    CONGRATULATIONS,
    GAMEOVER,
};

/// Bubbles from a sub-screen to the club's page, which shows the one named.
struct ClubPageEvent {
    ConstantClub page;
    Man man;
};

}  // namespace glimmora::club
