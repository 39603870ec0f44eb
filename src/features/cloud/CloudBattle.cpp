/*
 * Prepares a battle and hands over to the costume round. Entry settles the opponent and the city,
 * then makes sure that the week's record is known before the match begins. Both stages are drawn
 * before they are needed, and their clips are dropped once the costume round is shown.
 */
#include "features/cloud/CloudBattle.h"

#include "engine/Renderer.h"
#include "features/cloud/AbstractCloudPage.h"
#include "features/cloud/BattleRules.h"
#include "features/cloud/StageCloudBattle.h"
#include "net/UnsentResult.h"

namespace glimmora::cloud {

void CloudBattle::initialize(const Info& info) {
    if (const auto* record = info.object<CloudFriendData>("data")) _opponent = *record;
    // Any mode but REAL becomes NPC, so the type is one of these two whatever the record said.
    const int mode = info.whole("mode", CloudBattleConstant::NPC);
    _opponent.type = mode == CloudBattleConstant::REAL ? CloudBattleConstant::REAL : CloudBattleConstant::NPC;

    if (!enterCity(cityOfLevel(player().level()), Constant::CLOUD_INDEX)) return;
    if (CloudProxy::getInstance().canBattle()) {
        begin();
    } else {
        readRecord();
    }
}

/// The hub reads it on the usual way in. Without it the upload would overwrite the player's score.
void CloudBattle::readRecord() {
    setLoading(true);
    loadSettledRecord(*this, [this](const Result<SettledRecord>& week) {
        setLoading(false);
        if (week) CloudProxy::getInstance().setWeek(*week);
        if (week && CloudProxy::getInstance().canBattle()) {
            begin();
        } else {
            showNetworkError().onClose(*this, [this] { changePage(Constant::CLOUD_INDEX); });
        }
    });
}

void CloudBattle::begin() {
    drawAhead();
    showTutorial();
    playFX(FXConstant::SUPERSTAR_START);
}

void CloudBattle::drawAhead() {
    _walking = std::make_unique<Clip>("superstar/walking");
    // Cities count from 0 and frames from 1.
    _walking->child("cityMC").gotoAndStop(city() + 1);
    Renderer::drawAhead(*_walking);

    onEvent("buzzer", [this] {
        // The clip is built at the first buzzer and drawn again at each later one.
        if (!_costume) _costume = StageCloudBattle::look();
        Renderer::drawAhead(*_costume);
    });
}

void CloudBattle::showCostume(int walkingScore) {
    show<StageCloudBattle>(contest(), walkingScore, _opponent);
    _walking.reset();
    _costume.reset();
}

}  // namespace glimmora::cloud
