#pragma once

#include <vector>

#include "features/superstar/WalkingParts.h"
#include "harness/GameTest.h"

namespace glimmora::superstar {

/// Adds to a fixture the steps of playing a walking round, for the contest and the friend battle.
template <class Fixture = GameTest>
class Catwalk : public Fixture {
protected:
    /// Reads the bubble as a player does, and returns the moment the answer panel starts to rise.
    std::vector<int> watchSymbols() {
        this->waitUntil([] { return Fixture::isShown("signMC"); }, 20s, "the first symbol");
        std::vector<int> symbols;
        while (Fixture::isShown("signMC")) {
            const int shown = Fixture::template objectAs<Sign>("signMC").currentFrame() - 1;
            if (symbols.empty() || symbols.back() != shown) symbols.push_back(shown);
            Fixture::wait(100ms);
        }
        const Clip& model = Fixture::template objectAs<Clip>("avatarMC");
        while (model.isPlaying()) Fixture::wait(1ms);
        return symbols;
    }

    void pick(int symbol) { this->tap("inputMC.button" + std::to_string(symbol)); }

    /// Repeats the round's symbols `delay` after the panel has opened.
    void passRound(Duration delay = 500ms) {
        const auto symbols = watchSymbols();
        Fixture::wait(delay);
        for (const int symbol : symbols) pick(symbol);
    }

    /// Gets the first symbol right and the second wrong.
    void failRound() {
        const auto symbols = watchSymbols();
        Fixture::wait(500ms);
        pick(symbols[0]);
        pick(symbols[2]);
    }

    /// From the rules through three fast rounds.
    void walkFlawlessly() {
        this->press("buttonNext");
        for (int round = 0; round < 3; ++round) passRound();
    }
};

}  // namespace glimmora::superstar
