#include "features/battle/BattleIntro.h"

namespace glimmora::battle {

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
    me.portrayIn(child("myEyes"));
    rival.portrayIn(child("yourBust"));
    rival.portrayIn(child("yourEyes"));
}

void BattleIntro::start(int round) {
    visible = true;
    gotoAndPlay(2);
    child("roundMC").gotoAndStop(round);
}

}  // namespace glimmora::battle
