#pragma once

#include <array>
#include <memory>

#include "features/tarot/StageData.h"
#include "ui/AbstractPage.h"

namespace glimmora::tarot {

/// The weekly reading: a tap on the orb deals four cards, and the good ones are the week's fortune.
/// A poor one may be read again, once, for a fee.
class Tarot final : public AbstractPage {
public:
    Tarot();
    void initialize(const Info& info) override;

private:
    struct Card {
        Clip* clip = nullptr;
        bool good = false;
    };

    // The steps of a reading, each of which starts the next.
    void waitForOrb();
    void spreadCloth();
    void draw();
    void deal(int index, Duration delay);
    void flip(int index);
    void reveal();
    void offerAgain();
    void readAgain();
    void showResult();
    /// Has `part` drawn ahead as it will show with its left edge at `x`.
    static void drawAheadAt(DisplayObject& part, double x);

    Clip& _orb = child("ballMc");
    Clip& _orbLight = child("ballAniMc");
    Clip& _cloth = child("blanketMc");
    Clip& _portrait = child("characterMc");
    Clip& _message = child("message");
    Clip& _cardLayer = child("cards");
    Clip& _effects = child("effects");
    Clip& _panels = child("panels");

    std::array<Card, StageData::TOTAL_CARD> _cards;
    int _fortune = 0;
    bool _offered = false;
    /// She took up the second reading, whose fee is charged as it is drawn.
    bool _feeDue = false;
    Timer _flashAhead;
    /// The result board as it will rest, while it is drawn ahead.
    std::unique_ptr<DisplayObject> _resultAhead;
};

}  // namespace glimmora::tarot
