/*
 * Draws the things for a round, reveals them one by one on an intro list, and swaps that list for
 * the game when the start button is pressed. The same `_strays` feed both, so what was listed is
 * what lies in the room.
 */
#include "features/clean/CleanPage.h"

#include "features/clean/CleanGame.h"
#include "ui/Entrances.h"

namespace glimmora::clean {
namespace {

/// A round has at least MIN things and fewer than MAX.
constexpr int MIN = 8;
constexpr int MAX = 14;

constexpr Duration REVEAL_INTERVAL = 6 * FRAME_TIME;
constexpr auto FADE_TIME = 500ms;

void reveal(Clip& thumb, const ItemData& thing) {
    thumb.gotoAndStop("filled");
    thumb.child("picture").add<Clip>(thing.picture()).name = thing.name;
    fadeIn(thumb, FADE_TIME);
    SoundManager::getInstance().playFX(FXConstant::TAROT_FLIP);
}

}  // namespace

void CleanPage::initialize(const Info& /*info*/) {
    // `below` leaves out its bound: 8 plus 0 to 5 gives 8 to 13 things.
    _strays = ItemTable::getItemList(MIN + random().below(MAX - MIN));
    showList();
}

void CleanPage::showList() {
    auto& intro = add<Clip>("clean/intro");
    intro.text("subField").setText(texts().CLEAN_SUB());
    intro.text("buttonStart.label").setText(texts().CLEAN_BUTTON_START());
    const auto start = [this] { startRound(); };
    makeButton(intro.child("buttonStart"), SILENT, start);

    int number = 0;
    for (const Stray& stray : _strays) {
        Clip& thumb = intro.child("thumb" + std::to_string(++number));
        // The delay grows with the number, so the first thumb waits 6 frame times and the third
        // 18.
        intro.after(number * REVEAL_INTERVAL, [&thumb, stray] { reveal(thumb, *stray.data); });
    }
}

void CleanPage::startRound() {
    removeChildren();
    add<CleanGame>(_strays);
}

}  // namespace glimmora::clean
