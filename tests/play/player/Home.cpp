// The errands that she need not leave the house for.

#include "harness/Moves.h"
#include "play/player/Errands.h"

namespace glimmora::play {
namespace {

struct EnergyPack {
    int energy;
    int cash;
};

/// In the order of the energy shop's buttons.
constexpr std::array<EnergyPack, 4> PACKS{{{100, 30}, {200, 55}, {300, 80}, {400, 100}}};

/// The largest pack that she can pay for and that does not spill over, or else the smallest.
int choosePack(const UserInfoManager& player) {
    int pack = std::ssize(PACKS) - 1;
    const int room = player.totalMaxStamina() - player.stamina();
    while (pack > 0 && (PACKS.at(pack).energy > room || PACKS.at(pack).cash > player.bill())) --pack;
    return pack;
}

}  // namespace

bool findEnergy(Playtest& game, int needed) {
    const UserInfoManager& player = Playtest::player();
    if (player.stamina() < needed && player.bill() >= PACKS.front().cash) {
        game.press("buttonEnergy");
        game.press("button" + std::to_string(choosePack(player)));
        game.press("confirm.buttonOK");
        game.press("popup.buttonClose");
        game.press("buttonClose");
    }
    return player.stamina() >= needed;
}

void dress(Playtest& game, const Outfit& outfit) {
    // The closet's doors, by slot. The three accessories share one, and its carousel only turns one way here.
    constexpr std::array DOORS{"button1", "button2", "button3", "button4", "button4", "button4"};
    constexpr auto DOOR_TIME = 700ms;

    for (std::size_t slot = 0; slot < OUTFIT_SLOTS.size(); ++slot) {
        const ItemData* item = outfit.items.at(slot);
        if (item == Playtest::avatar().worn(OUTFIT_SLOTS.at(slot))) continue;
        if (game.page() == Constant::MISSION) game.press("panelMC.button6", DOOR_TIME);
        game.press(DOORS.at(slot), DOOR_TIME);
        moves::wear(game, item->id);
        game.press("buttonClose", DOOR_TIME);
    }
    if (game.page() == Constant::MYROOM) game.pressOn({"buttonExit"});
}

}  // namespace glimmora::play
