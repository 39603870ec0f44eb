#include "features/tarot/Tarot.h"

#include <utility>

#include "engine/RasterCache.h"
#include "engine/Renderer.h"
#include "engine/Stage.h"
#include "features/tarot/TarotAgain.h"
#include "features/tarot/TarotResult.h"
#include "model/TarotTable.h"
#include "ui/Celebration.h"
#include "util/VepClip.h"

namespace glimmora::tarot {
namespace {

using StageData::TOTAL_CARD;

constexpr auto NARRATION_DELAY = 500ms;
constexpr auto CLOTH_DELAY = 1s;
constexpr auto CLOTH_TIME = 0.2s;
constexpr auto DROP_DELAY = 0.2s;
constexpr auto DROP_TIME = 0.5s;
constexpr auto DEAL_DELAY = 0.3s;
constexpr auto DEAL_TIME = 0.15s;
constexpr auto FLIP_DELAY = 300ms;
constexpr auto FLIP_INTERVAL = 200ms;
constexpr auto PORTRAIT_DELAY = 0.2s;
constexpr auto PORTRAIT_TIME = 0.1s;
constexpr auto MESSAGE_DELAY = 0.4s;
constexpr auto MESSAGE_TIME = 0.5s;
constexpr auto READING_TIME = 5000ms;

/// A card's origin is its top left corner.
constexpr Point CARD_SIZE{160, 250};
constexpr double DROP_FROM = -10 * CARD_SIZE.y;
constexpr double DROP_TO = (Stage::HEIGHT - CARD_SIZE.y) / 2 - 105;
constexpr std::array<Point, TOTAL_CARD> POSISION_INFO{{{100, 45}, {300, 45}, {500, 45}, {700, 45}}};
/// A card on its way blurs by one unit a frame, up to this.
constexpr Point DEAL_BLUR{5, 20};

struct Verdict {
    std::string (IText::*message)() const;
    const char* sound;
};

/// By fortune, from the worst.
constexpr std::array<Verdict, TOTAL_CARD + 1> VERDICTS{{{&IText::TAROT_STEP5, FXConstant::TAROT4},
                                                        {&IText::TAROT_STEP4, FXConstant::TAROT3},
                                                        {&IText::TAROT_STEP3, FXConstant::TAROT2},
                                                        {&IText::TAROT_STEP2, FXConstant::TAROT1},
                                                        {&IText::TAROT_STEP1, FXConstant::TAROT0}}};

}  // namespace

Tarot::Tarot() : AbstractPage("tarot/page") {
    _orb.onClick([this] { spreadCloth(); });
}

void Tarot::initialize(const Info& /*info*/) {
    waitForOrb();
    after(NARRATION_DELAY, [] { playFX(FXConstant::TAROT_INTRO); });
}

void Tarot::waitForOrb() {
    for (Clip* layer : {&_cardLayer, &_effects, &_panels}) layer->removeChildren();
    _cloth.x = Stage::WIDTH;
    _cloth.visible = false;
    _portrait.alpha = 0;
    _orbLight.gotoAndPlay("base");
    // Its flash, which the tap brings, is drawn ahead for as long as she waits.
    const auto drawFlashAhead = [this] { Renderer::drawAhead(_orbLight, "effect"); };
    drawFlashAhead();
    _flashAhead = every(RasterCache::HOLD / 2, drawFlashAhead);
    _orb.visible = true;
    _message.text("msgTxt").setText(texts().TAROT_INTRO());
}

void Tarot::spreadCloth() {
    playFX(FXConstant::DRESS);
    _orb.visible = false;
    _flashAhead.cancel();
    _effects.add<FlowerBlast>().start(1).setPosition(_orb.position());
    _orbLight.gotoAndStop("effect");
    _cloth.visible = true;
    drawAheadAt(_cloth, 0);
    _cloth.tween(CLOTH_TIME, Ease::SINE_OUT).x(0).delay(CLOTH_DELAY).then([this] { draw(); });
}

void Tarot::draw() {
    // Saved before a card turns, with the day's record of the reading and the fee of a second one: however the
    // game ends from now on, the reading stands and was paid for. Until then the week's reading is still due.
    _fortune = StageData::fortuneFor(random().next());
    player().setTarot(_fortune);
    player().addEventRecord(ConfigConstant::TAROT_ID);
    if (_feeDue) player().addBill(-TarotAgain::FEE);
    _feeDue = false;
    player().save();
    _message.alpha = 0;
    _message.text("msgTxt").setText((texts().*VERDICTS[_fortune].message)());

    for (int index = 0; Card & card : _cards) {
        card = {&_cardLayer.add<Clip>("tarot/card"), index++ < _fortune};
        card.clip->x = (Stage::WIDTH - CARD_SIZE.x) / 2;
    }
    random().shuffle(_cards);

    // The portrait fades in once the cards are turned.
    Renderer::drawAhead(_portrait);
    _cardLayer.y = DROP_FROM;
    _cardLayer.tween(DROP_TIME, Ease::SINE_OUT).y(DROP_TO).delay(DROP_DELAY).then([this] { deal(0, DEAL_DELAY); });
}

void Tarot::deal(int index, Duration delay) {
    playFX(FXConstant::TAROT_CARD);
    if (index == TOTAL_CARD) {
        after(FLIP_DELAY, [this] { flip(0); });
        return;
    }
    Clip& card = *_cards[index].clip;
    card.bringToFront();
    startBlur(card, 1, DEAL_BLUR);
    card.tween(DEAL_TIME, Ease::SINE_OUT).position(POSISION_INFO[index]).delay(delay).then([this, &card, index] {
        card.stopTweens();
        card.blurX = card.blurY = 0;
        deal(index + 1, 0ms);
    });
}

void Tarot::flip(int index) {
    if (index == TOTAL_CARD) return reveal();

    const auto& [card, good] = _cards[index];
    _effects.add<StarBoom>().start(1).setPosition(card->localToGlobal(CARD_SIZE * 0.5));
    card->gotoAndPlay(good ? "good" : "bad");
    playFX(FXConstant::TAROT_FLIP);
    after(FLIP_INTERVAL, [this, index] { flip(index + 1); });
}

void Tarot::reveal() {
    playFX(VERDICTS[_fortune].sound);
    _resultAhead = TarotResult::atRest(_fortune);
    _resultAhead->setPosition(Stage::AREA.centre());
    Renderer::drawAhead(*_resultAhead);
    _portrait.tween(PORTRAIT_TIME, Ease::SINE_OUT).alpha(1).delay(PORTRAIT_DELAY);
    _message.tween(MESSAGE_TIME, Ease::SINE_OUT).alpha(1).delay(MESSAGE_DELAY);
    after(READING_TIME, [this] {
        if (_fortune < TarotTable::NORMAL && !_offered) {
            offerAgain();
        } else {
            showResult();
        }
    });
}

void Tarot::offerAgain() {
    _offered = true;
    _panels.add<TarotAgain>([this] { readAgain(); }, [this] { showResult(); });
}

void Tarot::readAgain() {
    if (player().bill() < TarotAgain::FEE) {
        popups().open(texts().TAROT_TITLE_POOR_CASH(), texts().TAROT_POOR_CASH()).onClose(*this, [this] {
            showResult();
        });
        return;
    }
    // Charged with the reading that it buys, so that she never pays for one she does not get.
    _feeDue = true;
    waitForOrb();
    playFX(FXConstant::TAROT_INTRO);
}

void Tarot::showResult() {
    _panels.removeChildren();
    _panels.add<TarotResult>(_fortune).setPosition(Stage::AREA.centre());
    _resultAhead.reset();
}

void Tarot::drawAheadAt(DisplayObject& part, double x) {
    const double now = std::exchange(part.x, x);
    Renderer::drawAhead(part);
    part.x = now;
}

}  // namespace glimmora::tarot
