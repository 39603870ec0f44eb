#include "features/ad/AdHost.h"

#include "engine/Stage.h"
#include "features/ad/ADLocal.h"
#include "features/ad/AdViews.h"
#include "net/ADClient.h"
#include "util/IADManager.h"

namespace glimmora::ad {
namespace {

constexpr auto SLIDE_TIME = 0.3s;

/// A failed request counts as an empty list.
void requestFirst(const Owner& owner, ADConstant::Position position,
                  const std::function<void(const std::optional<ADItem>&)>& done) {
    ADClient::getInstance().getADList(owner, position, SetFont::language2String(), [done](const auto& list) {
        done(list && !list->empty() ? std::optional(list->front()) : std::nullopt);
    });
}

}  // namespace

AdHost::AdHost() {
    _bottomADContainer.setPosition({Stage::WIDTH / 2.0, Stage::HEIGHT});
    _bottomADContainer.visible = false;
}

void AdHost::start() {
    const auto slideTo = [this](double top) { _bottomADContainer.tween(SLIDE_TIME, Ease::SINE_IN).y(top); };
    IADManager& platform = IADManager::getInstance();
    platform.loaded.connect(*this, [slideTo] { slideTo(Stage::HEIGHT); });
    platform.failed.connect(*this, [slideTo](const std::string&) { slideTo(Stage::HEIGHT - ADLocal::H0); });
    platform.showBannerAdBottom();
    // A claim of the last run, or one that failed, may be paid before the banner comes.
    ADClient::getInstance().leftoverPaid.connect(*this, [](const ADItem& item) { tellPaid(item); });
    loadBannerAD();
}

void AdHost::allowBanners(bool allowed) {
    _allowed = allowed;
    updateBanners();
}

void AdHost::updateBanners() {
    _bottomADContainer.visible = _allowed && !_fullAD;
    if (_bottomADContainer.visible) {
        IADManager::getInstance().bannerVisibilityOn();
    } else {
        IADManager::getInstance().bannerVisibilityOff();
    }
}

void AdHost::loadBannerAD(const Action& then) {
    requestFirst(*this, ADConstant::POS_LIST, [this, then](const std::optional<ADItem>& item) {
        showBanner(item);
        if (then) then();
    });
}

void AdHost::showBanner(const std::optional<ADItem>& item) {
    _bottomADContainer.removeChildren();
    if (!item) {
        _bottomADContainer.add<ADLocal>(true);
        return;
    }
    _bottomADContainer.add<ADBottom>(*item, [this, item = *item, claimer = Claimer()] {
        claimer.claim(*this, item, [this, item] { loadBannerAD([item] { openLink(item); }); });
    });
}

void AdHost::showOpeningAD(const Action& answered) {
    requestFirst(*this, ADConstant::POS_START, [this, answered](const std::optional<ADItem>& item) {
        answered();
        if (item) openFullAD(*item);
    });
}

void AdHost::openFullAD(const ADItem& item) {
    const auto claim = [this, item, claimer = Claimer()] {
        claimer.claim(*this, item, [this, item] {
            // The advert closing with its link is the answer to Get. After Cancel the reward is still paid,
            // but the player has said no to the link.
            if (_fullAD) openLink(item);
            closeFullAD();
        });
    };
    _fullAD = add<ADFull>(item, claim, [this] { closeFullAD(); });
    updateBanners();
}

void AdHost::tellPaid(const ADItem& item) {
    // No screen waits for such a claim, so a popup says what it has delivered, as a shop does. A count that is not
    // above 0 added nothing to tell of.
    if (item.itemCount <= 0) return;
    const IText texts = GetText::getText();
    const std::string added = item.paysBill() ? texts.addedBill(item.itemCount) : texts.addedGold(item.itemCount);
    PopupManager::getInstance().open(texts.TITLE_FREE_CHARGE(), added);
}

void AdHost::closeFullAD() {
    _fullAD.remove();
    updateBanners();
}

}  // namespace glimmora::ad
