/*
 * Builds the day's menu once, in the constructor: each mission card gets its action, its fortune
 * icon and its lock from the player's records. A click leads to another page, and the choices that
 * depend on the player's state, the party and sleep, are settled at that moment.
 */
#include "features/day/MissionPage.h"

#include "features/club/ClubData.h"
#include "features/day/TarotIcon.h"

namespace glimmora::day {

MissionPage::MissionPage() : AbstractPage("day/mission") {
    using namespace ConfigConstant;

    popIn(_panel);
    _panel.text("dayField").setText(texts().todayIs(player().day()));

    // With nobody left to win there, the club counts as done, or the day's bonus would be out of reach.
    if (player().getMissionRecord(MISSION_CLUB) <= 0 && club::ClubData::isOver(player())) {
        player().addMissionRecord(MISSION_CLUB);
    }
    // The cards read the mission records as they are built, so the club's record has to be settled
    // before this point.
    offerMission("button0", MISSION_COORDI, TarotTable::COORDI, opening(Constant::GUIDE_COORDI_START));
    offerMission("button1", MISSION_SHOP, TarotTable::SHOP, opening(Constant::GUIDE_SHOP_START));
    offerMission("button2", MISSION_PARTY, TarotTable::PARTY, [this] { goToParty(); });
    offerMission("button3", MISSION_CLUB, TarotTable::CLUB, opening(Constant::GUIDE_CLUB_START));
    offerMission("button4", MISSION_STUDY, TarotTable::STUDY, opening(Constant::GUIDE_STUDY_START));
    offerMission("button5", MISSION_GAME, TarotTable::GAME, opening(Constant::GUIDE_CLEAN_START));

    const auto goToSleep = [this] {
        changePage(player().missionCleared() ? Constant::GUIDE_BONUS : Constant::GUIDE_BONUS_FAILED);
    };
    button("panelMC.button6", FXConstant::BOX, opening(Constant::MYROOM));
    button("panelMC.button7", FXConstant::BOX, goToSleep);
    button("panelMC.button8", FXConstant::BOX, opening(Constant::CHECK_INNING));
}

// The action keeps the bare pointer, so the page name must outlive this page, as a constant does.
Action MissionPage::opening(const char* page) {
    return [this, page] { changePage(page); };
}

void MissionPage::offerMission(std::string_view buttonName, ConfigConstant::Mission mission,
                               TarotTable::Activity activity, Action start) {
    Clip& card = makeButton(_panel.child(buttonName), FXConstant::BOX, std::move(start));
    card.child<TarotIcon>("fortune", activity);

    // One record is enough to close a mission: its card stays on the board, locked and disabled.
    const bool done = player().getMissionRecord(mission) > 0;
    card.child("lock").visible = done;
    setEnabled(card, !done);
}

// A party needs an outfit set with a positive id, which goes along with the player's follow value;
// otherwise the page that turns her away opens.
void MissionPage::goToParty() {
    if (const int set = avatar().packageID(); set > 0) {
        changePage(Constant::GUIDE_PARTY_START, {{"id", set}, {"follow", player().follow()}});
    } else {
        changePage(Constant::GUIDE_PARTY_DENIED);
    }
}

}  // namespace glimmora::day
