/*
 * Offers the vacations as cards with their fees and, once one is chosen and paid for, passes its
 * number to the vacation page, which draws the gain and saves.
 */
#include "features/day/SundayPage.h"

#include "features/day/TarotIcon.h"
#include "util/StringUtil.h"

namespace glimmora::day {

SundayPage::SundayPage() : AbstractPage("day/sunday") {
    Clip& panel = child("panelMC");
    popIn(panel);
    panel.text("dayField").setText(texts().todayIs(player().day()));
    panel.text("textField").setText(texts().MISSION_SUNDAY());

    // The enum value serves three times: in the button's name, as the index of the fee and as the
    // id passed on.
    for (const auto vacation : {RestTable::SNOWBOARD, RestTable::SWIM, RestTable::DANCE}) {
        Clip& card = panel.child("button" + std::to_string(vacation));
        card.child<TarotIcon>("fortune", TarotTable::SUNDAY);
        card.text("fee.label").setText(StringUtil::setNotation(RestTable::FEE.at(vacation)));
        const auto choose = [this, vacation] { book(vacation); };
        makeButton(card, FXConstant::BOX, choose);
    }
}

void SundayPage::book(RestTable::Vacation vacation) {
    const int fee = RestTable::FEE.at(vacation);
    // Leaving here keeps the gold untouched and the board open for another choice.
    if (!canAfford(PopupManager::GOLD, fee)) return;

    player().addGold(-fee);
    changePage(Constant::VACATION, {{"id", static_cast<int>(vacation)}});
}

}  // namespace glimmora::day
