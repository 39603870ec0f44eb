#pragma once

#include "engine/Clip.h"
#include "features/battle/Contestant.h"

namespace glimmora::battle {

/// The face-off that opens a round. It hides itself when it is over.
class BattleIntro final : public Clip {
public:
    explicit BattleIntro(const Art& art);

    void initialize(const Contestant& me, const Contestant& rival);
    /// `round` counts from 1.
    void start(int round);
    /// Has its close-ups drawn on the spare cores before it starts: the busts now, the eyes while the busts show. It
    /// cannot play early to have them drawn, for its frames make sounds.
    void drawAhead();

    Signal<> finished;
};

}  // namespace glimmora::battle
