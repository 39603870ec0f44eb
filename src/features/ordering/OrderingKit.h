#pragma once

#include <deque>

#include "features/ordering/Cell.h"
#include "ui/View.h"

namespace glimmora::ordering {

/// The endless board: deals batches of tiles, each beneath the last, judges the taps and plays the bonuses.
/// The score, the clock and the length of a fever belong to the round.
class OrderingKit final : public View {
public:
    /// Deals the first batch, a tile a frame, and then takes taps.
    explicit OrderingKit(int fortune);

    /// The tiles taken so far, by tap or bomb.
    int count() const { return _count; }
    /// From now on taps are ignored.
    void stopPlay() { _live = false; }
    void endFever() { _fever = false; }
    /// Has a bomb's pop-up drawn ahead, as it stands once it has grown.
    void drawBombAhead();

    /// A tile was taken in turn; its points follow.
    Signal<const OrderingConstant::Rule&> taken;
    /// Points, before any fever's factor.
    Signal<int> scored;
    /// A bomb has done its work, and taps count again.
    Signal<> bombEnded;

private:
    /// One frame of a bomb's count.
    struct BombStep {
        int counter;
        int points;
    };

    void dealBatch();
    void keepSupplied();
    void reveal(int revealed);
    void tap(Cell& cell);
    void take(Cell& cell);
    Cell& advance();
    void sendOff(Cell& cell);
    void showHint();
    void armHint();
    void explode(const OrderingConstant::Rule& bomb);
    void countBombStep(Clip& popup);
    void endBomb(Clip& popup);

    Clip& _tileLayer = child("tiles");
    Clip& _hint = child("hint");
    Clip& _hit = child("hit");
    Clip& _timePopup = child("timeBonus");
    Clip& _feverPopup = child("fever");

    OrderingConstant::Dealer _dealer;
    /// The tiles not yet taken, the next one first.
    std::deque<Cell*> _waiting;
    std::deque<BombStep> _bombSteps;
    int _count = 0;
    bool _live = false;
    bool _fever = false;
    /// While the time pop-up plays, tiles vanish instead of flying.
    bool _bonus = false;
    Timer _hintDelay;
    Timer _frameWork;
    std::unique_ptr<Clip> _bombLook;
};

}  // namespace glimmora::ordering
