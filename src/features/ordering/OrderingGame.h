#pragma once

#include <memory>

#include "features/ordering/GameConstant.h"
#include "features/ordering/OrderingKit.h"
#include "ui/TickClock.h"

namespace glimmora::ordering {

/// This week's scores, as last read from the ranking.
struct WeekScores {
    int mine = 0;
    int top = 0;
    /// The ranking's week; 0 when none was read.
    int inning = 0;
};

/// One round: the countdown, thirty seconds on the board, the upload and the pay-out.
class OrderingGame final : public View {
public:
    explicit OrderingGame(WeekScores week);

    /// The player has paid for another round.
    Signal<> retried;

private:
    void showClock();
    /// What a bonus brings: the light's next frame, and a bomb's pop-up. Again before it may be let go, while she
    /// plays.
    void drawBonusAhead();
    void applyBonus(const OrderingConstant::Rule& rule);
    void startFever(int factor);
    void addPoints(int points);
    /// The result board, which has rays that are dear to draw, while the round is paid.
    void drawResultAhead();
    /// Pays the round and saves it, then uploads it when it is her first or best of the week.
    void endPlay();
    /// Whether the ranking is to have this round.
    bool uploads() const { return _week.mine == 0 || _score > _week.mine; }
    /// Marks the round's score as unsent, unless a better one of the same week is.
    void markUnsent();
    void showResult(int charm);
    void retry();
    void close();

    OrderingKit& _board = child("mc").add<OrderingKit>(player().tarot());
    TickClock& _clock = add<TickClock>(GameConstant::GAMETIME);
    /// Brighter by a frame for each bonus that is running.
    Clip& _light = child("lightMC");
    Clip& _feverTitle = child("feverTitle");
    Clip& _shield = child("shield");
    Clip& _popups = child("popups");

    WeekScores _week;
    int _score = 0;
    int _factor = 1;
    Timer _bonusAhead;
    std::unique_ptr<DisplayObject> _resultAhead;
};

}  // namespace glimmora::ordering
