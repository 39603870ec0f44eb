#include "features/club/Outcomes.h"

#include <optional>

#include "features/club/ClubData.h"
#include "ui/Celebration.h"

namespace glimmora::club {

AbstractOutcome::AbstractOutcome(const Art& art, Man man, std::string_view mood, std::string_view sound)
    : AbstractClub(art) {
    player().addMissionRecord(ConfigConstant::MISSION_CLUB);
    playFX(sound);
    showMan(man, mood);
    child("rose").gotoAndStop(nameOf(man));
}

SuccessLove::SuccessLove(Man man) : AbstractOutcome("club/success", man, "glad", FXConstant::CLUB_ROSE) {
    const auto reward = ClubData::getReward(man, player().getClubLevel(man), player().tarot());
    player().addClubLevel(man);
    player().addGold(reward.gold);
    player().addCharm(reward.charm);
    _reward.setValue(reward);

    std::optional<ConstantClub> proposal;
    if (player().getClubLevel(man) >= ClubData::TOTAL_MARK) proposal = bookProposal(man);
    player().save();
    buttonOnce("button_ok", [this, man, proposal] {
        sounds().stopFX();
        proposal ? change(*proposal, man) : changePage(Constant::MISSION);
    });

    showPlayer(false);
    child<KissMark>("kissMC").start(1);
    child<FlowerBlast>("flowerMC").start(1);
}

ConstantClub SuccessLove::bookProposal(Man man) {
    player().addQuest(ConfigConstant::QUEST_PROPOSE);
    if (man != ClubData::getPrince(player().endingCount())) return ConstantClub::PROPOSE;
    player().addQuest(ConfigConstant::QUEST_PRINCESS);
    player().addGold(ClubData::REWARD_PRINCE);
    return ConstantClub::PROPOSE_PRINCE;
}

FailedLove::FailedLove(Man man) : AbstractOutcome("club/failure", man, "sad", FXConstant::CLUB_NOROSE) {
    _reward.setValue({});
    child("button_ok").onPress([this] {
        sounds().stopFX();
        changePage(Constant::MISSION);
    });
}

}  // namespace glimmora::club
