#pragma once

#include "engine/Clip.h"

namespace glimmora::cloud {

/// A member's face in a window of 86 by 86. A spinner stands in until it is drawn.
class Thumb86 final : public Clip {
public:
    using Clip::Clip;

    void loadAvatar(std::string_view look);
};

}  // namespace glimmora::cloud
