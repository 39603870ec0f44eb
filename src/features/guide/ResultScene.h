#pragma once

#include "features/guide/AbstractGuide.h"
#include "features/guide/GuideRules.h"

namespace glimmora::guide {

/// A scene that announces an outcome with a jingle and a reward line.
class ResultScene : public PanelScene {
public:
    using PanelScene::PanelScene;

protected:
    void announce(bool success, const Reward& reward);
};

/// Shows the "charm" and "gold" that the makeup page has already paid.
class GuideMakeupResult final : public ResultScene {
public:
    using ResultScene::ResultScene;
    void initialize(const Info& info) override;
};

/// Pays for a won fly game or cleaning game.
class GuideGameWon final : public ResultScene {
public:
    using ResultScene::ResultScene;
    void initialize(const Info& info) override;
};

/// After a lost cleaning game, or a lost fly game with its "catchFly" and "totalFly".
class GuideGameLost final : public ResultScene {
public:
    using ResultScene::ResultScene;
    void initialize(const Info& info) override;
};

/// Closes the day's missions. The bonus, if it was earned, is paid on going on.
class GuideMissionBonus final : public ResultScene {
public:
    using ResultScene::ResultScene;
    void initialize(const Info& info) override;
};

/// Charges at once for declining the night's battle.
class GuideBattleGiveup final : public ResultScene {
public:
    using ResultScene::ResultScene;
    void initialize(const Info& info) override;
};

}  // namespace glimmora::guide
