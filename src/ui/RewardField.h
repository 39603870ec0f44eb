#pragma once

#include "engine/Clip.h"
#include "model/Reward.h"

namespace glimmora {

/// A row of signed amounts, each after its icon, centred on its parent's origin.
/// It shows charm and gold, and cash too when its art has a place for it.
class RewardField final : public Clip {
public:
    using Clip::Clip;

    void setValue(const Reward& reward);
};

}  // namespace glimmora
