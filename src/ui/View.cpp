/*
 * Compares a price with what the player holds and, when it falls short, opens the matching offer,
 * whose OK leads to a page.
 */
#include "ui/View.h"

#include "engine/Language.h"

namespace glimmora {

void View::trackInJapanese(TextField& field, double spacing) {
    if (Locale::getInstance().language != Language::JAPANESE) return;
    TextStyle style = field.style();
    style.letterSpacing = spacing;
    style.kanaSpacing = spacing;
    field.setStyle(style);
}

PopupManager::Answer& View::offerMore(PopupManager::Kind kind) {
    const auto leadTo = [this](PopupManager::Answer& answer, const char* page) -> PopupManager::Answer& {
        // The listener keeps the bare pointer until the answer comes, so `page` must outlive the
        // popup, as a literal does.
        return answer.onOk(*this, [this, page] { changePage(page); });
    };
    if (kind == PopupManager::BILL) return leadTo(popups().billBank(), Constant::BIZ);
    if (kind == PopupManager::STAMINA) return leadTo(popups().energyUp(), Constant::GUIDE_ENERGY);
    // Any other kind, CHARM included, gets the gold offer, just as `canAfford` measures it against
    // gold.
    return leadTo(popups().goldShop(), Constant::GUIDE_GOLDSHOP);
}

bool View::canAfford(PopupManager::Kind kind, int amount) {
    const int held = kind == PopupManager::BILL      ? player().bill()
                     : kind == PopupManager::STAMINA ? player().stamina()
                                                     : player().gold();
    if (held < amount) offerMore(kind);
    return held >= amount;
}

}  // namespace glimmora
