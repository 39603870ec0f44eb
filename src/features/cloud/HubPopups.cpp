/*
 * Builds the hub's two popups, the question before a battle and the change of places after a
 * climb. Both fill a panel, connect its buttons and let it grow in. In the second, two bars start
 * in the old order and trade positions.
 */
#include "features/cloud/HubPopups.h"

#include "features/cloud/Thumb86.h"
#include "text/ICloudText.h"
#include "ui/Entrances.h"
#include "util/StringUtil.h"

namespace glimmora::cloud {
namespace {

constexpr auto GROW_TIME = 0.5s;

/// Fills a bar of the rank-pass popup and lets it bounce to `goal` once the popup has opened.
void showPlace(Clip& bar, int place, const std::string& name, const std::string& look, Point goal) {
    // As long as GROW_TIME, so that the bars set off when the panel is fully open; change the two
    // together.
    constexpr auto DELAY = 0.5s;
    constexpr auto MOVE_TIME = 0.5s;
    bar.text("rankField").setText(std::to_string(place));
    bar.text("textField").setText(name);
    bar.child<Thumb86>("imageMC").loadAvatar(look);
    bar.tween(MOVE_TIME, Ease::BOUNCE_OUT).position(goal).delay(DELAY);
}

}  // namespace

BattleStartPopup::BattleStartPopup(const std::string& myLook, const CloudFriendData& opponent, Action start)
    : View("cloud/challenge") {
    name = "challenge";
    Clip& panel = child("panel");
    panel.text("title.label").setText(ICloudText::TITLE_BATTLE_START());
    panel.text("buttonStart.label").setText(ICloudText::BUTTON_BATTLE_START());
    panel.text("buttonCancel.label").setText(ICloudText::BUTTON_BATTLE_CANCEL());
    panel.text("myField").setText(CloudBattleConstant::YOU);
    panel.text("yourField").setText(opponent.name);
    panel.child<Thumb86>("myMC").loadAvatar(myLook);
    panel.child<Thumb86>("yourMC").loadAvatar(opponent.data);

    // This button runs the caller's action alone, while cancel and close remove the popup.
    button("panel.buttonStart", SILENT, std::move(start));
    const auto close = [this] { remove(); };
    for (const char* path : {"panel.buttonCancel", "panel.buttonClose"}) button(path, SILENT, close);
    growIn(panel, GROW_TIME, Ease::BACK_OUT);
}

RankPassPopup::RankPassPopup(const std::string& myLook, int myScore, int place, const CloudFriendData& passed)
    : View("cloud/overtake") {
    name = "overtake";
    Clip& panel = child("panel");
    panel.text("title.label").setText(ICloudText::TITLE_CATCHUP());
    panel.text("buttonNotice.label").setText(ICloudText::BUTTON_CATCHUP());
    // The star stands just before the score, and the two keep to the middle of the wreath.
    constexpr double STAR_WIDTH = 40;
    constexpr double STAR_GAP = 8;
    TextField& score = panel.text("scoreField");
    score.setText(StringUtil::setNotation(myScore));
    // For a score 100 wide, its middle goes to 24, so it spans -26 to 74. The star's middle goes
    // to -54, so it spans -74 to -34, leaving the gap of 8. The width is read after the text is
    // set.
    score.x = (STAR_WIDTH + STAR_GAP) / 2;
    panel.child("starMC").x = -score.textWidth() / 2 - STAR_GAP / 2;

    Clip& mine = panel.child("meMC");
    Clip& hers = panel.child("youMC");
    // Saved before either bar is told to move, since each needs the other's starting position as
    // its goal.
    const Point lower = mine.position();
    showPlace(mine, place, CloudBattleConstant::YOU, myLook, hers.position());
    // The row she passed lies directly below hers, hence one place further down.
    showPlace(hers, place + 1, passed.name, passed.data, lower);

    const auto close = [this] { remove(); };
    for (const char* path : {"panel.buttonNotice", "panel.buttonClose"}) button(path, SILENT, close);
    growIn(panel, GROW_TIME, Ease::BACK_OUT);
}

}  // namespace glimmora::cloud
