/*
 * Counts scores up on two boards. The costume round's panel counts one field per call and leaves
 * the order to its caller, while the result popup runs a whole match by itself. Both use the same
 * counting pace and sound. The popup copies the contestants and captures their figures when it is
 * built; its start then chains the walking row, a pause, the costume row, a cheer and a reading
 * pause before it emits completed.
 */
#include "features/superstar/ScoreBoards.h"

#include <array>

#include "engine/Bitmap.h"
#include "ui/AvatarStage.h"
#include "ui/CountSteps.h"
#include "ui/Flash.h"
#include "ui/Gem.h"

namespace glimmora::superstar {
namespace {

const CountSteps COUNT{.prefix = "", .steps = 20, .interval = 50ms};
constexpr auto ROW_PAUSE = 1s;
constexpr auto READING_TIME = 4200ms;

/// By category, from hair on.
constexpr std::array ITEM_FIELDS{"hairField", "clothingField", "shoesField", "eyesField", "neckField", "bagField"};

// The still is placed at the area's own corner, so that the figure's origin falls on the window's
// origin.
void portray(DisplayObject& window, const DisplayObject& figure) {
    window.adopt(Bitmap::capture(figure, AvatarStage::AREA)).setPosition({AvatarStage::AREA.x, AvatarStage::AREA.y});
}

}  // namespace

void ScorePanel::countItem(ItemConstant::Category category, int charm, Action done) {
    // The distance from hair is the index, so hair itself gives hairField; at throws for a
    // category outside the six names.
    start(ITEM_FIELDS.at(category - ItemConstant::HAIR), 0, charm, std::move(done));
}

void ScorePanel::countTotal(int base, int score, Action done) {
    start("totalField", base, score, std::move(done));
}

bool ScorePanel::addGem(int set) {
    auto gem = GemUtil::getGem(set);
    if (!gem) return false;
    flashWhite(child("gemHolder").adopt(std::move(gem)));
    return true;
}

void ScorePanel::start(std::string_view field, int base, int score, Action done) {
    playFX(FXConstant::SUPERSTAR_COUNT);
    COUNT.run(text(field), score, std::move(done), base);
}

PopupResult::PopupResult(const std::string& title, const Contestant& mine, const DisplayObject& myFigure,
                         const Contestant& yours, const DisplayObject& yourFigure)
    : View(ART), _mine(mine), _yours(yours) {
    text("titleField").setText(title);
    text("myNameField").setText(mine.name);
    text("yourNameField").setText(yours.name);
    portray(child("myPicture"), myFigure);
    portray(child("yourPicture"), yourFigure);
}

void PopupResult::start() {
    count("Field1", _mine.walking, _yours.walking, [this] {
        after(ROW_PAUSE, [this] {
            count("Field2", _mine.costume, _yours.costume, [this] {
                playFX(FXConstant::HURRAH);
                after(READING_TIME, [this] { completed.emit(); });
            });
        });
    });
}

void PopupResult::count(const std::string& row, int mine, int yours, Action done) {
    playFX(FXConstant::SUPERSTAR_COUNT);
    flashed.emit();
    // Only the second of the two counts carries done, so a row reports its end once.
    COUNT.runFully(text("my" + row), mine);
    COUNT.runFully(text("your" + row), yours, std::move(done));
}

}  // namespace glimmora::superstar
