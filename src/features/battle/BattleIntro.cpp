#include "features/battle/BattleIntro.h"

namespace glimmora::battle {
namespace {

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
}

void BattleIntro::initialize(const Contestant& me, const Contestant& rival) {
    text("myName.textField").setText(me.name);
    text("yourName.textField").setText(rival.name);
    me.portrayIn(child("myBust"));
    headOf(me).portrayIn(child("myEyes"));
    rival.portrayIn(child("yourBust"));
    headOf(rival).portrayIn(child("yourEyes"));
}

void BattleIntro::start(int round) {
    visible = true;
    gotoAndPlay(2);
    child("roundMC").gotoAndStop(round);
}

}  // namespace glimmora::battle
