#pragma once

#include <memory>

#include "ui/View.h"

namespace glimmora::tarot {

/// The board that closes a reading: what the fortune means for each of nine activities.
class TarotResult final : public View {
public:
    explicit TarotResult(int fortune);

    /// The board as it rests once all its cards are in, without its words: to be drawn ahead, off the stage.
    static std::unique_ptr<Clip> atRest(int fortune);

private:
    void bringIn(int fortune);

    Clip& _exit = child("buttonExit");
};

}  // namespace glimmora::tarot
