/*
 * Plays a costume round against a friend's look and settles what it brings. The constructor
 * dresses the opponent and calls book, which changes the player and the stored cloud data and
 * saves both. When the scores have been shown, decided uploads the stored result, waits for the
 * answer and then opens the popup for a win or a loss. The two stages share only _penalty and the
 * unsent result in CloudInfo.
 */
#include "features/cloud/StageCloudBattle.h"

#include "engine/Stage.h"
#include "features/cloud/BattleRules.h"
#include "features/cloud/Look.h"
#include "features/coordi/CoordiConstant.h"
#include "net/CloudClient.h"
#include "net/CloudInfo.h"
#include "net/CloudProxy.h"
#include "net/UnsentResult.h"
#include "util/StringUtil.h"

namespace glimmora::cloud {
namespace {

using namespace CloudBattleConstant;

constexpr auto TITLE = "Voravoz Urideduve";

std::unique_ptr<DisplayObject> makeFigure(std::string_view look) {
    auto figure = std::make_unique<AvatarStage>();
    figure->initialize(readLook(look), false);
    return figure;
}

// Empties the holder first, so that the arena replaces the scenery that the round's art came with.
void setScenery(Clip& round) {
    Clip& scenery = round.child("scenery");
    scenery.removeChildren();
    scenery.add<Clip>("cloud/arena");
}

}  // namespace

StageCloudBattle::StageCloudBattle(const superstar::SuperItemData& contest, int walkingScore,
                                   const CloudFriendData& opponent)
    : CostumeRound(TITLE, walkingScore, drawOpponent(opponent, contest), makeFigure(opponent.data)),
      _opponent(opponent) {
    setScenery(*this);
    auto likeness = makeFigure(opponent.data);
    // Moves the figure back by the origin of its area, so that the area's corner lies at 0, 0.
    likeness->setPosition({-AvatarStage::AREA.x, -AvatarStage::AREA.y});
    foreseeEntrance(std::move(likeness));
    // Needs _opponent and the base class's outcome, so it can run only here, after both have been
    // set up.
    book(wins());
}

std::unique_ptr<Clip> StageCloudBattle::look() {
    auto round = std::make_unique<Clip>("superstar/costume");
    // The same scenery as in the constructor, or the screen drawn ahead would not match the one
    // that is shown.
    setScenery(*round);
    // She comes on undressed. Wherever she stands in view, she needs the same pictures.
    auto& figure = round->child("containerMC").add<AvatarStage>();
    figure.setPosition({-AvatarStage::AREA.x, -AvatarStage::AREA.y});
    figure.takeOff(avatar().worn(ItemConstant::SKIN), avatar().itemTable().search(coordi::CoordiConstant::HAIR_DEFAULT),
                   false);
    return round;
}

void StageCloudBattle::book(bool win) {
    CloudInfo& stored = CloudInfo::getInstance();
    // Only a win replaces a rank of 0. A loss leaves it at 0, and another rank stays as it is.
    if (win && stored.rank == 0) stored.rank = CloudInfo::BELOW_EVERYONE;
    if (_opponent.type == NPC) {
        // The rival's record mirrors the player's: when she wins, it books the score and the
        // outcome of a loss, and the reverse.
        stored.addNPCScore(NPC_RIVAL_ID, getRewardScore(!win));
        stored.NPCisWin(NPC_RIVAL_ID, !win);
    }
    // Worked out once and kept, so that the popup later names the sum that was charged here.
    _penalty = getPaneltyGold(player().level());
    if (win) {
        player().addStamina(getRewardEnergy());
        player().addBill(getRewardCash());
    } else {
        player().addGold(-_penalty);
    }
    // With the figures that it starts from, by which the server's tell whether it has the result yet, and the
    // server's week that they belong to: the week that the game stored last can be an older one, or none.
    const CloudProxy& week = CloudProxy::getInstance();
    stored.unsent = {.opponent = _opponent.id,
                     .score = getScore(week.score, win),
                     .won = win,
                     .week = week.week.value_or(0),
                     .before = CloudInfo::WeekCounts{week.score, week.win, week.lose}};
    // Comes last, because getFileData has to see the rank, the rival's record and the unsent
    // result set above.
    player().save({{CloudInfo::FILE_NAME, stored.getFileData()}});
}

void StageCloudBattle::decided(bool win) {
    setLoading(true);
    sendUnsentResult(*this, [this, win](const Result<Done>& sent) {
        setLoading(false);
        const auto goOn = [this, win] {
            if (win) {
                showReward();
            } else {
                showPenalty(_penalty);
            }
        };
        // A failed upload needs no pause: closing the error popup leads on to the verdict instead.
        if (sent) {
            after(VERDICT_PAUSE, goOn);
        } else {
            popups().open("Error", "Send Data Error : " + sent.failure().text).onClose(*this, goOn);
        }
    });
}

void StageCloudBattle::showReward() {
    Clip& popup = addPopup("cloud/verdict#win");
    popup.text("trophyField").setText("+" + std::to_string(getRewardEnergy()));
    popup.text("rewardField").setText("+" + std::to_string(getRewardCash()));
    popup.text("scoreField").setText("+" + std::to_string(getRewardScore(true)));
    superstar::startFanfares(popup);
    presentWin(popup);
}

void StageCloudBattle::showPenalty(int penalty) {
    Clip& popup = addPopup("cloud/verdict#lose");
    // The points for a loss are negative, so they are negated to follow the written sign: -5 would
    // read "- 5".
    popup.text("scoreField").setText("- " + std::to_string(-getRewardScore(false)));
    popup.text("goldField").setText("- " + StringUtil::setNotation(penalty));
    presentLoss(popup);
}

Clip& StageCloudBattle::addPopup(const Art& art) {
    auto& popup = add<Clip>(art);
    popup.name = "verdict";
    const auto leave = [this] { changePage(Constant::CLOUD_INDEX); };
    makeButton(popup.child("buttonClose"), SILENT, leave);
    return popup;
}

}  // namespace glimmora::cloud
