/*
 * Shows the advert offers as scrolling rows and lets the player claim them. Each load replaces the
 * rows and passes the first offer on in an event. A tap on a row asks for confirmation, and a paid
 * claim loads the list again before its link opens.
 */
#include "features/ad/BizPage.h"

#include "features/ad/ADLocal.h"
#include "features/ad/AdHost.h"
#include "net/ADClient.h"
#include "ui/ScrollBar.h"

namespace glimmora::ad {

BizPage::BizPage() : AbstractPage("ad/offers") {
    child("banner").add<ADLocal>();
    child<ScrollBar>("scrollbar").control(_flicking);
    text("nodata.textField").setText(texts().NOAD());
    const auto leave = [this] { changePage(Constant::HISTORY_BACK); };
    button("buttonBack", SILENT, leave);
}

void BizPage::initialize(const Info& /*info*/) {
    loadList();
}

void BizPage::loadList() {
    ADClient::getInstance().getADList(
        *this, ADConstant::POS_LIST, SetFont::language2String(), [this](const auto& list) {
            child("spinner").visible = false;
            // Only a timeout brings the popup and leaves the page; other failures are shown as an
            // empty list.
            if (!list.timedOut()) return showList(list ? *list : std::vector<ADItem>());
            popups().open(texts().TITLE_ALERT(), texts().NETWORK_ERROR()).onClose(*this, [this] {
                changePage(Constant::HISTORY_BACK);
            });
        });
}

void BizPage::showList(const std::vector<ADItem>& items) {
    _rows.removeChildren();
    std::vector<Ref<ADBar>> rows;
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto& row = _rows.add<ADBar>(items[i]);
        row.name = "row" + std::to_string(i);
        row.y = GAP * static_cast<double>(i);
        row.onClick([this, item = items[i]] { confirm(item); });
        rows.emplace_back(row);
    }
    // The pictures come one after another, so that no more than one large download or picture is in memory at once.
    Action next;
    // Built from the last row to the first, because each step must hold the one after it. With
    // rows 0, 1 and 2, step 2 holds nothing, 1 holds 2, 0 holds 1, and `next` ends as step 0.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        next = [row = *row, next = std::move(next)] {
            // A reload may remove the rows while an older chain still waits. A step whose row is
            // gone calls nothing, which ends that chain.
            if (row) row->showContent(next);
        };
    }
    if (next) next();
    // The last row has no gap below it: three rows take 3 * 110 - 10 = 320.
    _flicking.setStaticHeight(GAP * static_cast<double>(items.size()) - MARGIN);
    child("nodata").visible = items.empty();
    dispatch(ADEvent{items.empty() ? std::nullopt : std::optional(items.front())});
}

void BizPage::confirm(const ADItem& item) {
    // The count as its row shows it, though a claim never pays less than nothing.
    const int count = item.itemCount;
    const auto message = item.paysBill() ? texts().freeChargeBill(count) : texts().freeCharge(count);
    popups().open(texts().TITLE_FREE_CHARGE(), message, PopupManager::MODE2).onOk(*this, [this, item] {
        // All rows share this claimer, so an offer confirmed while another claim is still pending
        // is dropped without a message.
        _claimer.claim(*this, item, [this, item] {
            loadList();
            openLink(item);
        });
    });
}

}  // namespace glimmora::ad
