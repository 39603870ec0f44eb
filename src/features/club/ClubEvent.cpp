/*
 * Lets the host speak through one panel at a time. show chooses the panel for the moment and wires
 * its buttons, while speak sets his mood, swaps the panel's art and words, and opens it. The
 * welcome's two answers call show again on the same screen, and the buttons of the other panels
 * leave it.
 */
#include "features/club/ClubEvent.h"

#include "features/club/ChoiceMan.h"

namespace glimmora::club {
namespace {

constexpr double OPENING_SCALE = 0.8;
constexpr auto OPENING_TIME = 150ms;

}  // namespace

ClubEvent::ClubEvent(Panel panel) : AbstractClub("club/host") {
    show(panel);
}

void ClubEvent::show(Panel panel) {
    const auto leave = [this] { changePage(Constant::MISSION); };
    switch (panel) {
        case WELCOME_TO_CLUB:
            // In each case speak comes before buttonOnce, because the buttons belong to the panel
            // that it puts in.
            speak("welcomeToClub", "smile", texts().CLUB_WELCOME());
            buttonOnce("panelMC.button_yes", [this] { show(ENTER_THE_CLUB); });
            buttonOnce("panelMC.button_no", [this] { show(LEAVE_THE_CLUB); });
            break;
        case ENTER_THE_CLUB:
            // Set on acceptance, not on entering, so that the club's page starts with the lobby
            // from now on.
            player().setClubOpened(true);
            speak("enterTheClub", "glad", texts().CLUB_ACCEPT());
            buttonOnce("panelMC.button_enter", [this] { change(ConstantClub::CHOICE_MAN); });
            _foresight.add(ChoiceMan::sketch, ChoiceMan::SETTLED);
            break;
        case LEAVE_THE_CLUB:
            speak("leaveTheClub", "stern", texts().CLUB_DENIED());
            buttonOnce("panelMC.button_leave", leave);
            break;
        case CONGRATULATIONS:
            sounds().playBGM(FXConstant::BGM_CLUB_WIN);
            speak("congratulations", "shock", texts().CLUB_CONGRATULATIONS());
            buttonOnce("panelMC.button_getGold", leave);
            break;
        case GAMEOVER:
            sounds().playBGM(FXConstant::BGM_CLUB_GAMEOVER);
            speak("gameOver", "wink", texts().CLUB_GAMEOVER());
            buttonOnce("panelMC.button_close", leave);
            break;
    }
}

void ClubEvent::speak(const std::string& panelName, std::string_view mood, const std::string& words) {
    child("hostMC").gotoAndStop(mood);
    _panel.removeChildren();
    _panel.add<Clip>("club/panels#" + panelName).text("textField").setText(words);
    // The starting values of the opening: the tween below names only its goal, so the panel grows
    // from 0.8 to full size as it fades in.
    _panel.alpha = 0;
    _panel.setScale(OPENING_SCALE);
    _panel.tween(OPENING_TIME, Ease::SINE_OUT).alpha(1).scale(1);
}

}  // namespace glimmora::club
