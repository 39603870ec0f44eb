#pragma once

#include <memory>

#include "engine/AudioOutput.h"

namespace glimmora {

/// The system's audio device, for `Audio`. Null, with a line in the log, when there is none.
std::unique_ptr<AudioOutput> openMixerOutput();

}  // namespace glimmora
