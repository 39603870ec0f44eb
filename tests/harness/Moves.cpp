#include "harness/Moves.h"

#include "features/coordi/CoordiList.h"
#include "features/room/ItemStage.h"

namespace glimmora::moves {

void nextUntil(Playtest& game, const std::string& page) {
    constexpr int MOST_SCENES = 20;
    for (int taps = 0; game.page() != page; ++taps) {
        if (taps == MOST_SCENES) throw std::runtime_error("stuck on " + game.page());
        game.press("buttonNext");
    }
}

void introduce(Playtest& game, Language language, const std::string& name) {
    game.press("selectMC.button" + std::to_string(static_cast<int>(language)));
    game.press("buttonContinue");
    nextUntil(game, Constant::GUIDE_NEWNAME);
    game.press("inputField");
    game.driver().type(name);
    game.driver().key("enter");
}

void readFortune(Playtest& game) {
    game.press("ballMc");
    game.pressOn({"buttonCancel", "buttonExit"});
}

bool changeFloor(Playtest& game) {
    for (const char* pan : {"buttonUp", "buttonDown"}) {
        if (!Playtest::canTap(pan)) continue;
        game.press(pan, 600ms);
        return true;
    }
    return false;
}

void wear(Playtest& game, int id) {
    const auto& carousel = Playtest::objectAs<room::ItemStage>("itemStage");
    while (carousel.frontItem()->id != id) {
        if (!carousel.hasRight()) throw std::runtime_error("the wardrobe lacks item " + std::to_string(id));
        game.tap("buttonRight");
    }
    game.press("buttonPuton");
}

void fightRound(Playtest& game) {
    game.press("buttonGo");
    game.waitForAny({"buttonOK"});
    Playtest::wait(400ms);
}

std::string targetTile(int row, int step) {
    return "item" + std::to_string(coordi::CoordiList::getInstance().getItem(row)->ids[step][0]);
}

}  // namespace glimmora::moves
