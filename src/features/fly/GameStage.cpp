/*
 * Leads the player through the plans in order: explain() shows a stage's panel, its button calls
 * begin(), and the stage's ended signal calls conclude(), which explains the next stage or leaves
 * for a result page. Panel and stage take turns in the same container, which is emptied before
 * either is added.
 */
#include "features/fly/GameStage.h"

#include "features/ad/ADLocal.h"

namespace glimmora::fly {
namespace {

constexpr int PROMOTED_GAME = 1;

}  // namespace

GameStage::GameStage() : AbstractPage("fly/page") {
    child("bannerMC").add<ad::ADLocal>(false, PROMOTED_GAME);
}

void GameStage::explain(const StageData::Plan& plan) {
    _container.removeChildren();
    Clip& panel = _container.add<Clip>("fly/explain").child("panel");
    panel.text("id").setText(std::to_string(plan.id));
    panel.text("limit").setText(std::to_string(plan.limit));
    panel.text("kill").setText(std::to_string(plan.flies));
    panel.child("advice").gotoAndStop(plan.id);
    // Capturing the plan by reference works because the plans passed in are elements of PLANS,
    // which lasts as long as the program.
    const auto start = [this, &plan] { begin(plan); };
    makeButton(panel.child("button_start"), SILENT, start);
    popIn(panel);
}

void GameStage::begin(const StageData::Plan& plan) {
    _container.removeChildren();
    _container.add<FlyStage>(plan, *this).ended.connect(*this, [this, &plan](auto outcome) {
        conclude(plan, outcome);
    });
}

void GameStage::conclude(const StageData::Plan& plan, const FlyStage::Outcome& outcome) {
    const bool passed = outcome.caught == plan.flies;
    if (plan.id == StageData::PLANS.back().id) {
        changePage(passed ? Constant::GUIDE_GAME_FINISH : Constant::GUIDE_GAME_FAILED,
                   {{"second", outcome.timeLeft.totalSecond()},
                    {"millisecond", outcome.timeLeft.milliseconds()},
                    {"catchFly", outcome.caught},
                    {"totalFly", plan.flies}});
    } else if (passed) {
        // Ids count from 1 and indexes from 0, so id 1 picks PLANS[1], the second stage.
        explain(StageData::PLANS.at(plan.id));
    } else {
        changePage(Constant::GUIDE_GAME_FAILED);
    }
}

}  // namespace glimmora::fly
