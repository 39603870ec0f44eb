#pragma once

#include <vector>

#include <memory>

#include "features/superstar/FlashFX.h"
#include "features/superstar/WalkingParts.h"
#include "ui/Celebration.h"
#include "ui/Foresight.h"

namespace glimmora::superstar {

/// The first half of a match. In each of three rounds the model thinks of three pose symbols as she
/// walks, the player repeats them, and the judges score how fast she was.
class StageWalking final : public View {
public:
    StageWalking(int city, const SuperItemData& contest);

    /// The round as it first shows in that city.
    static std::unique_ptr<Clip> sketch(int city);

    /// After the third round, with the sum of all the judges' scores.
    Signal<int> finished;

private:
    void startRound();
    void showSymbol(int index);
    void ask();
    void pick(int symbol);
    void pass();
    void celebrate(const Referee::Scores& scores);
    void fail();
    void endRound();
    /// In the last round, once the player has answered: the costume round comes next.
    void foreseeCostume();

    const SuperItemData& _contest;
    Runway& _runway = child<Runway>("bgMC");
    AvatarWalking& _model = child<AvatarWalking>("avatarMC");
    Clip& _bubble = child("bubbleMC");
    Sign& _sign = child<Sign>("signMC");
    Referee& _referee = child<Referee>("refereeMC");
    FlashFX& _flash = child<FlashFX>("flashMC");
    InputPanel& _input = child<InputPanel>("inputMC");
    FlowerBlast& _flowers = child<FlowerBlast>("flowers");
    /// Holds a sign for each of the player's picks.
    Clip& _echo = child("echo");

    int _round = 0;
    int _total = 0;
    std::vector<int> _symbols;
    int _picks = 0;
    bool _passed = false;
    Duration _askedAt{};
    Foresight _foresight{*this};
};

}  // namespace glimmora::superstar
