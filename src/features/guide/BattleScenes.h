#pragma once

#include "features/guide/AbstractGuide.h"

namespace glimmora::guide {

/// Invites the player to the night's battle, at one of three stakes. It charges nothing itself.
class GuideBattleEventStart final : public PanelScene {
public:
    using PanelScene::PanelScene;
    void initialize(const Info& info) override;
};

/// After a battle, won or lost: counts up the followers and the player's place in their ranking.
class GuideBattleResult final : public PanelScene {
public:
    using PanelScene::PanelScene;
    void initialize(const Info& info) override;

private:
    static constexpr auto REQUEST_DELAY = 300ms;
    static constexpr auto RANK_DELAY = 500ms;

    void askForRank();
    /// A rank of 0 or less is none.
    void showStanding(int rank);
    void countRank(int rank);

    Clip& _next = leadTo("buttonNext", Constant::SLEEP);
};

}  // namespace glimmora::guide
