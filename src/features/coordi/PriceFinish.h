#pragma once

#include "features/coordi/AbstractPricePage.h"
#include "ui/AvatarStage.h"

namespace glimmora::coordi {

/// Stages the outcome of the price game: she tries on the picks while their prices are rung up.
/// It only shows; the prize is paid already.
class PriceFinish final : public AbstractPricePage {
public:
    PriceFinish();
    /// Takes `win`, `min` and `max`, the prize's `mode`, `value` and `gift`, and an item id under each step's name.
    void initialize(const Info& info) override;

private:
    void dance();
    void stepOut();
    /// The step after the last one is the total.
    void ringUp(int step);
    void showOutcome();
    /// A win ends with a cheering crowd and a burst of stars, drawn ahead while the total is rung up.
    void drawCheersAhead();
    void showPrize();

    Clip& _dance = child("introMC");
    AvatarStage& _figure = child("figure").add<AvatarStage>();
    Clip& _close = child("buttonClose");

    bool _win = false;
    PriceRange _range;
    Picks _picks{};
    Prize _prize;
    int _repeatsLeft = 3;
    std::unique_ptr<Clip> _cheers;
};

}  // namespace glimmora::coordi
