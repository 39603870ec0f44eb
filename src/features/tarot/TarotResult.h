#pragma once

#include "ui/View.h"

namespace glimmora::tarot {

/// The board that closes a reading: what the fortune means for each of nine activities.
class TarotResult final : public View {
public:
    explicit TarotResult(int fortune);

private:
    void bringIn(int fortune);

    Clip& _exit = child("buttonExit");
};

}  // namespace glimmora::tarot
