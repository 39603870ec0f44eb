#pragma once

#include "features/fly/Creature.h"
#include "features/fly/StageData.h"
#include "ui/TimerMSEC.h"
#include "ui/View.h"

namespace glimmora::fly {

/// One stage: lets its creatures out, counts the catches against the clock, and reports how it ended.
class FlyStage final : public View {
public:
    struct Outcome {
        int caught = 0;
        /// As last shown.
        TimerMSEC::Time timeLeft;
    };

    /// `page` has the counter, the clock and the door.
    FlyStage(const StageData::Plan& plan, Clip& page);

    /// A second after the last catch, or after the time has run out.
    Signal<Outcome> ended;

private:
    void addCreature(Creature::Kind kind);
    void start();
    void releaseOne();
    void releaseRun(int count, Duration interval);
    void releaseAfterCatch();
    void catchFly();
    void shutDoor();
    void showCount();
    void showTime(TimerMSEC::Time time);
    void finish();

    const StageData::Plan& _plan;
    Clip& _page;
    TimerMSEC& _countdown = add<TimerMSEC>();
    /// In the order of their release, the butterflies first.
    std::vector<Ref<Creature>> _creatures;
    int _released = 0;
    Outcome _outcome;
};

}  // namespace glimmora::fly
