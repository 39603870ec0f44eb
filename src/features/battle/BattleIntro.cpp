#include "features/battle/BattleIntro.h"

#include "engine/Renderer.h"

namespace glimmora::battle {
namespace {

/// The busts are all but in place, and the badge between them has just come in, large and on its way to its size.
constexpr int BUSTS_SHOWN = 13;
/// The eyes are in place; they come in at frame 51, when the busts go.
constexpr int EYES_SHOWN = 80;
/// Time enough to draw the eyes, and late enough that the busts need no longer be held for their frames.
constexpr int EYES_AHEAD = 30;

/// The close-up of the eyes is large, so what it cannot show is not worth drawing.
Contestant headOf(const Contestant& who) {
    return {who.name, {.skin = who.look.skin, .hair = who.look.hair, .eyes = who.look.eyes}};
}

}  // namespace

BattleIntro::BattleIntro(const Art& art) : Clip(art) {
    onEvent("finish", [this] {
        visible = false;
        finished.emit();
    });
    onFrame(EYES_AHEAD, [this] { Renderer::drawAhead(*this, EYES_SHOWN); });
}

void BattleIntro::initialize(const Contestant& me, const Contestant& rival) {
    text("myName.textField").setText(me.name);
    text("yourName.textField").setText(rival.name);
    me.portrayIn(child("myBust"));
    headOf(me).portrayIn(child("myEyes"));
    rival.portrayIn(child("yourBust"));
    headOf(rival).portrayIn(child("yourEyes"));
}

void BattleIntro::drawAhead() {
    // The badge first: it is the dearest part of its frame, and what is held ahead may not all find room.
    whileOn(BUSTS_SHOWN, [this] { Renderer::drawAhead(child("badge")); });
    Renderer::drawAhead(*this, BUSTS_SHOWN);
}

void BattleIntro::start(int round) {
    visible = true;
    gotoAndPlay(2);
    child("roundMC").gotoAndStop(round);
}

}  // namespace glimmora::battle
