#pragma once

#include "features/fly/FlyStage.h"
#include "ui/AbstractPage.h"

namespace glimmora::fly {

/// The fly-catching game: three stages, each after a panel that explains it. One failure ends the game.
class GameStage final : public AbstractPage {
public:
    GameStage();

    void initialize(const Info& /*info*/) override { explain(StageData::PLANS.front()); }

private:
    void explain(const StageData::Plan& plan);
    void begin(const StageData::Plan& plan);
    void conclude(const StageData::Plan& plan, const FlyStage::Outcome& outcome);

    /// Holds a panel or a stage.
    Clip& _container = child("container");
};

}  // namespace glimmora::fly
