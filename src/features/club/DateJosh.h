#pragma once

#include "features/club/AbstractDate.h"
#include "ui/Celebration.h"

namespace glimmora::club {

/// Josh offers three things to do, then three drinks, by turns. Each time he secretly wants one of them.
class DateJosh final : public AbstractDate {
public:
    static constexpr int TOTAL_ACTION = 7;

    DateJosh();

    /// The game as it first shows.
    static std::unique_ptr<Clip> sketch();

private:
    bool isLastRound() const override { return _round + 1 == TOTAL_ACTION; }

    void ask();
    void showChoices();
    void act(const std::string& choice, bool wanted);
    void endRound();

    Clip& _prompt = child("question");
    Clip& _choices = child("exampleMC");
    Clip& _scene = child("actionMC");
    KissMark& _kiss = child<KissMark>("kissMC");
    int _round = 0;
};

}  // namespace glimmora::club
