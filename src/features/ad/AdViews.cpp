#include "features/ad/AdViews.h"

#include <algorithm>

#include "engine/ArtLibrary.h"
#include "engine/Bitmap.h"
#include "engine/Http.h"
#include "net/ADClient.h"
#include "util/Links.h"
#include "util/Numbers.h"
#include "util/StringUtil.h"

namespace glimmora::ad {

AdView::AdView(const Art& art, ADItem item) : View(art), _item(std::move(item)) {
    child("iconGold").visible = _item.itemName == BizConstant::GOLD;
    child("iconBill").visible = _item.itemName == BizConstant::BILL;
    // The count as the server gave it, -1 when it gave none; what a claim pays is never less than 0.
    text("priceField").setText("x " + StringUtil::setNotation(_item.itemCount));
}

void AdView::showContent(const std::function<void(bool)>& done) {
    if (!_item.hasImage()) return done(true);
    Clip& area = child("pictureArea");
    const Rect frame = area.localBounds();
    // Whatever its size, a picture cannot cover the buttons.
    area.clipRect = frame;
    auto& picture = area.add<Bitmap>();
    picture.name = "picture";
    // Of a larger picture only the part that shows is kept.
    const int width = roundToInt(frame.width);
    const int height = roundToInt(frame.height);
    const auto centre = [&picture, frame] {
        picture.x = frame.x + roundToInt((frame.width - picture.width()) / 2);
        picture.y = frame.y + roundToInt((frame.height - picture.height()) / 2);
    };
    // A list that comes again neither fetches nor unpacks its pictures again.
    if (picture.reuse(_item.image, width, height)) {
        centre();
        return done(true);
    }
    Http::getInstance().get(
        picture, _item.image,
        [&picture, url = _item.image, width, height, centre, done](const Result<std::string>& bytes) {
            const bool shown = bytes && picture.decode(url, *bytes, width, height);
            centre();
            done(shown);
        });
}

std::string AdView::caption(bool shown) const {
    if (_item.hasImage()) return shown ? "" : texts().NODATA();
    return _item.explain.empty() ? texts().NODATA() : _item.text();
}

Clip* AdView::addScene(std::string_view sheet, std::string_view place) {
    constexpr std::size_t LONGEST_CODE = 40;
    const auto isNameCharacter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; };
    // The code comes from the server, so it may name nothing but an element of the sheet.
    const std::string& code = _item.code;
    if (_item.hasImage() || code.size() > LONGEST_CODE || !std::ranges::all_of(code, isNameCharacter)) return nullptr;
    const std::string art = "ad/" + std::string(sheet) + "#" + code;
    if (!ArtLibrary::getInstance().has(art)) return nullptr;
    Clip& area = child(place);
    const Rect frame = area.localBounds();
    Clip& scene = area.add<Clip>(art);
    scene.name = "scene";
    if (frame.width > 0) area.clipRect = frame;
    return &scene;
}

ADFull::ADFull(ADItem item, Action claim, Action cancel) : AdView("ad/full", std::move(item)) {
    name = "adFull";
    button("buttonOK", SILENT, std::move(claim));
    button("buttonCancel", SILENT, std::move(cancel));
    // A poster has a place of its own for the words.
    if (Clip* poster = addScene("posters", "pictureArea"); poster && poster->has("caption")) {
        poster->text("caption").setText(caption(true));
        return;
    }
    showContent([this](bool shown) { showText(caption(shown)); });
}

ADBottom::ADBottom(ADItem item, Action claim) : AdView("ad/bottom", std::move(item)) {
    name = "adBottom";
    mouseChildren = false;
    // A stamp takes the place of the gift.
    child("gift").visible = addScene("stamps", "stamp") == nullptr;
    showContent([this, claim = std::move(claim)](bool shown) {
        showText(caption(shown));
        if (shown) onClick(claim);
    });
}

ADBar::ADBar(ADItem item) : AdView("ad/row", std::move(item)) {
    mouseChildren = false;
    text("priceField").setText(StringUtil::setNotation(_item.itemCount));
    if (addScene("stamps", "stamp") != nullptr) gotoAndStop("beside");
}

void ADBar::showContent(Action next) {
    AdView::showContent([this, next = std::move(next)](bool shown) {
        showText(shown && _item.hasImage() ? "" : _item.text());
        if (next) next();
    });
}

void Claimer::claim(const Owner& owner, const ADItem& item, Action paid) const {
    if (std::exchange(*_pending, true)) return;
    ADClient::getInstance().sendADData(owner, item, [pending = _pending, paid = std::move(paid)](const auto& outcome) {
        *pending = false;
        const IText texts = GetText::getText();
        if (!outcome) {
            PopupManager::getInstance().open(texts.TITLE_ERROR(), texts.NETWORK_ERROR());
        } else if (*outcome == ADClient::Claim::OVERUSED) {
            PopupManager::getInstance().open(texts.TITLE_ATTENTION(), texts.BIZ_OVERUSED());
        } else {
            paid();
        }
    });
}

void openLink(const ADItem& item) {
    if (const auto link = item.linkToOpen()) Links::getInstance().open(*link);
}

}  // namespace glimmora::ad
