#pragma once

#include <optional>

#include "features/coordi/AbstractPricePage.h"
#include "features/coordi/CoordiTimer.h"

namespace glimmora::coordi {

/// The price game itself: four picks by eye against the clock. It judges them and pays the prize. The clock runs on
/// while the window is away: the game is a race against it.
class PricePage final : public AbstractPricePage {
public:
    PricePage();
    void initialize(const Info& info) override;

private:
    /// After a pick, and after the time has run out.
    static constexpr auto PAUSE = 500ms;

    ItemArray candidatesOf(int step) const;
    bool isPlayable() const;

    void showStep(int step);
    /// Shows the markers up to that step's.
    void showProgress(int step);
    Clip& addTile(const ItemData& item, int place);
    void pick(int step, const ItemData& item);
    void showCheck();
    void chooseAgain();

    void judge();
    static void pay(const Prize& prize);

    CoordiTimer& _clock = child<CoordiTimer>("timerMC");
    TextField& _title = text("titleField");
    Clip& _tiles = child("tiles");
    Clip& _buttons = child("buttons");

    const int _level = player().level();
    const CoordiItem* _target = nullptr;
    PriceRange _range;
    std::optional<ItemList> _candidates;
    Picks _picks{};
    Timer _nextStep;
    bool _judged = false;
};

}  // namespace glimmora::coordi
