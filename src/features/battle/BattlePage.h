#pragma once

#include <optional>
#include <vector>

#include "features/battle/BattleGauge.h"
#include "features/battle/BattleIntro.h"
#include "features/battle/BattleRules.h"
#include "ui/AbstractPage.h"
#include "ui/AvatarStage.h"

namespace glimmora::battle {

/// The nightly fashion battle: up to three rounds of outfit against outfit, for a pot that grows with each.
/// Each round is booked as it is decided: see `settle`.
class BattlePage final : public AbstractPage {
public:
    BattlePage();
    /// `id` is the stake button.
    void initialize(const Info& info) override;

private:
    /// One half of the stage.
    struct Side {
        /// `prefix` begins the names of its children.
        Side(Clip& page, const std::string& prefix);
        void show(int number);

        Clip& figure;
        BattleGauge& gauge;
        Clip& charm;
        Contestant who;
        /// In the round under way.
        int value = 0;
    };

    bool isWin() const { return _mine.value >= _yours.value; }
    Side& winner() { return isWin() ? _mine : _yours; }
    Side& loser() { return isWin() ? _yours : _mine; }

    void startRound();
    void decide();
    void settle(const Reward& outcome);
    void drawValues();
    void countTogether();
    void countWinner();
    void count(const std::vector<Side*>& sides, int from, int to, Action done);
    void showFinalValues();

    /// Makes the round's result, and draws it ahead while the round is counted; it is not shown.
    void prepareResult();
    void winRound();
    void loseRound();
    void askAgain();
    void showVictory(std::string_view sound);

    template <class Popup, class... Args>
    Popup& openPopup(Args&&... args);

    Side _mine{*this, "my"};
    Side _yours{*this, "your"};
    BattleIntro& _intro = child<BattleIntro>("introMC");
    DisplayObject& _effects = add();
    DisplayObject& _popupLayer = add();

    /// What the round's result will show, made only to be drawn ahead.
    std::vector<std::unique_ptr<DisplayObject>> _resultAhead;
    std::optional<Stake> _stake;
    int _yourCharm = 0;
    /// The round under way, from 1.
    int _round = 0;
    /// What the last outcome changed, exactly, to be taken back when the next round's takes its place.
    Reward _booked;
    /// The battle level before a won round moved it on.
    std::optional<int> _levelBefore;
};

}  // namespace glimmora::battle
