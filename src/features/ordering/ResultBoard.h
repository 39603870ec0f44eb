#pragma once

#include "ui/View.h"

namespace glimmora::ordering {

/// Counts a round's score over into gold, then offers a paid retry and the way out.
class ResultBoard final : public View {
public:
    struct Figures {
        /// Each point is worth one gold.
        int score = 0;
        int charm = 0;
        int retriesUsed = 0;
        int retriesAllowed = 0;
        bool best = false;
    };

    explicit ResultBoard(const Figures& figures);

    Signal<> again;
    Signal<> closed;

private:
    void countGold();
    void showCounted(int gold);
    void finishCount();

    Clip& _again = child("buttonAgain");
    Clip& _close = child("buttonClose");
    int _score;
    Timer _counting;
};

}  // namespace glimmora::ordering
