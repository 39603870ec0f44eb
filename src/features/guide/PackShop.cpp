/*
 * Sells packs through one shared path: a subclass calls offer for each pack and supplies deliver
 * for what it gives. A press checks the cash and opens the popup. Its acceptance leads, after a
 * short delay, to buy, which takes the fee, delivers, saves and reports.
 */
#include "features/guide/PackShop.h"

#include "features/ad/ADLocal.h"
#include "util/StringUtil.h"

namespace glimmora::guide {
namespace {

constexpr PackShop::Pack GOLD_PACKS[] = {{10'000, 30}, {50'000, 150}, {100'000, 300}, {300'000, 880}};
constexpr PackShop::Pack LARGEST_GOLD_PACK{1'000'000, 2'500};
constexpr PackShop::Pack ENERGY_PACKS[] = {{100, 30}, {200, 55}, {300, 80}, {400, 100}};

}  // namespace

PackShop::PackShop(const std::string& key) : AbstractGuide(key) {
    child("banner").add<ad::ADLocal>();
    button("buttonClose", SILENT, [this] { changePage(Constant::HISTORY_BACK); });
}

void PackShop::offer(Pack pack, PopupIAP::Mode mode, std::string title) {
    // Buttons are filled in the order of the calls: the first pack gets button0 and icon 1, and
    // the gold shop's fifth gets button4.
    const int index = _offered++;
    const PopupIAP::Label label{mode, std::move(title), StringUtil::setNotation(pack.fee), index + 1};
    const auto confirm = [this, pack, label] {
        if (!canAfford(PopupManager::BILL, pack.fee)) return;
        // The delay is set on the shop and not on the popup, which removes itself before it passes
        // on the answer.
        add<PopupIAP>(label, [this, pack] { after(DELIVERY_DELAY, [this, pack] { buy(pack); }); });
    };
    label.showOn(button("button" + std::to_string(index), SILENT, confirm));
}

void PackShop::buy(Pack pack) {
    // Another purchase may have been delivered since this one was confirmed.
    if (!canAfford(PopupManager::BILL, pack.fee)) return;
    // The fee and the goods both change before the one save, so the record is not stored with only
    // half of the exchange.
    player().addBill(-pack.fee);
    const std::string delivered = deliver(pack.amount);
    player().save();
    popups().open(texts().TITLE_BUY_COMPLETE(), delivered);
}

void GuideGoldShop::initialize(const Info& /*info*/) {
    for (const Pack pack : GOLD_PACKS) offer(pack, PopupIAP::GOLD, StringUtil::setNotation(pack.amount));
    // Label::showOn returns before the title in this mode, so the title given here is not drawn.
    offer(LARGEST_GOLD_PACK, PopupIAP::GOLD_MAX, "");
    button("buttonFree", SILENT, [this] { changePage(Constant::BIZ); });
}

std::string GuideGoldShop::deliver(int amount) {
    player().addGold(amount);
    return texts().addedGold(amount);
}

void GuideEnergy::initialize(const Info& /*info*/) {
    for (const Pack pack : ENERGY_PACKS)
        offer(pack, PopupIAP::ENERGY, StringUtil::setNotation(pack.amount) + " ENERGY");
}

std::string GuideEnergy::deliver(int amount) {
    player().addStamina(amount);
    return texts().addedStamina(amount);
}

}  // namespace glimmora::guide
