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
/// Nothing is booked until a round is lost or the pot is taken.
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
    void takePot(std::string_view sound);
    static void book(const Reward& amounts);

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
};

}  // namespace glimmora::battle
