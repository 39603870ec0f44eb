#pragma once

#include "engine/Clip.h"

namespace glimmora::battle {

/// One side's upright score bar, with its origin at the foot. The larger value of a round fills it.
class BattleGauge final : public Clip {
public:
    static constexpr int H0 = 415;

    using Clip::Clip;

    void initialize(int value, int smaller, int larger);
    void reset();
    /// Rises to the value that both sides reach.
    void charge1();
    /// Rises on to its own value, when that is more.
    void charge2();

private:
    static constexpr double STAR_Y0 = -410;

    int levelOf(int value) const;
    void burstAt(double y);

    Clip& _fill = child("imageMC");
    Clip& _effects = child("effects");
    int _value = 0;
    int _smaller = 0;
    int _larger = 0;
};

}  // namespace glimmora::battle
