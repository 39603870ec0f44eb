#pragma once

#include "engine/Clip.h"

namespace glimmora::party {

/// A chat bubble. It starts hidden and shows one thing at a time.
class Preview final : public Clip {
public:
    Preview();

    /// A bar that fills in `time`, with the fee rising from it.
    void loading(Duration time, int fee);
    /// A topic, from 0, pops in.
    void showImage(int topic);
    void showCharm(int charm);
    void showGold(int gold);
    void hide();

private:
    Clip& showOnly(const char* part);
    void raise(Clip& label, const char* sign, int amount);
};

}  // namespace glimmora::party
