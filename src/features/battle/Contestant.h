#pragma once

#include <string>

#include "engine/DisplayObject.h"
#include "model/AvatarInfo.h"

namespace glimmora::battle {

/// Who stands on one side of the stage.
struct Contestant {
    std::string name;
    AvatarInfo look;

    /// Makes her figure the only child of `holder`. The art scales and crops it.
    void portrayIn(DisplayObject& holder) const;
};

}  // namespace glimmora::battle
