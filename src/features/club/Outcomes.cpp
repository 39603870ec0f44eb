/*
 * Shows how a date ended and books its consequences while the screen is being built, not when its
 * button is pressed. The base constructor records the mission, and the derived one adds what is
 * its own and then saves. A won date leads to a proposal once the love level is full, otherwise
 * back to the mission page, as a lost one does.
 */
#include "features/club/Outcomes.h"

#include <optional>

#include "features/club/ClubData.h"
#include "ui/Celebration.h"

namespace glimmora::club {

namespace {

constexpr const char* SUCCESS_ART = "club/success";
constexpr const char* FAILURE_ART = "club/failure";
constexpr const char* SUCCESS_MOOD = "glad";
constexpr const char* FAILURE_MOOD = "sad";

}  // namespace

AbstractOutcome::AbstractOutcome(const Art& art, Man man, std::string_view mood, std::string_view sound)
    : AbstractClub(art) {
    // Not saved here: each derived constructor calls save() after it, and a new outcome must do
    // the same.
    player().addMissionRecord(ConfigConstant::MISSION_CLUB);
    playFX(sound);
    dress(*this, man, mood);
}

std::unique_ptr<Clip> AbstractOutcome::sketch(Man man, bool won) {
    auto screen = std::make_unique<Clip>(won ? SUCCESS_ART : FAILURE_ART);
    dress(*screen, man, won ? SUCCESS_MOOD : FAILURE_MOOD);
    if (won) club::showPlayer(*screen, false);
    return screen;
}

void AbstractOutcome::dress(Clip& screen, Man man, std::string_view mood) {
    club::showMan(screen, man, mood);
    screen.child("rose").gotoAndStop(nameOf(man));
}

SuccessLove::SuccessLove(Man man) : AbstractOutcome(SUCCESS_ART, man, SUCCESS_MOOD, FXConstant::CLUB_ROSE) {
    // The reward is worked out from the love level before this win, so it must be read ahead of
    // addClubLevel().
    const auto reward = ClubData::getReward(man, player().getClubLevel(man), player().tarot());
    player().addClubLevel(man);
    player().addGold(reward.gold);
    player().addCharm(reward.charm);
    _reward.setValue(reward);

    std::optional<ConstantClub> proposal;
    // Reads the level again after the raise, so the win that fills the last mark brings the
    // proposal at once.
    if (player().getClubLevel(man) >= ClubData::TOTAL_MARK) proposal = bookProposal(man);
    // Comes after bookProposal(), so that the quests and the prince's gold go into the same save.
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
    // Any man's proposal counts for the first quest; the prince's adds a second quest and gold.
    // Which man is the prince depends on the player's count of endings.
    if (man != ClubData::getPrince(player().endingCount())) return ConstantClub::PROPOSE;
    player().addQuest(ConfigConstant::QUEST_PRINCESS);
    player().addGold(ClubData::REWARD_PRINCE);
    return ConstantClub::PROPOSE_PRINCE;
}

FailedLove::FailedLove(Man man) : AbstractOutcome(FAILURE_ART, man, FAILURE_MOOD, FXConstant::CLUB_NOROSE) {
    _reward.setValue({});
    // The date counts as the day's visit to the club, whatever becomes of the game now.
    player().save();
    child("button_ok").onPress([this] {
        sounds().stopFX();
        changePage(Constant::MISSION);
    });
}

}  // namespace glimmora::club
