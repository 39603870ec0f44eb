/*
 * Fills the panels that Overlays lays over a page. The message and offer panels send their answer
 * to popups() under their own panel kind and leave their removal to Overlays. The language panel
 * applies a choice as soon as it is picked, and closing it only runs the action it was given. The
 * pause panel calls its resume action and then removes itself.
 */
#include "shell/Popups.h"

#include "text/ICloudText.h"
#include "util/Numbers.h"
#include "util/StringUtil.h"

namespace glimmora {
namespace {

constexpr int LANGUAGES = 3;

std::string languageButton(int language) {
    return "button" + std::to_string(language);
}

}  // namespace

PopupUI::PopupUI(const PopupManager::Request& request) : View("shell/popup") {
    name = "popup";
    const std::string buttons = request.mode == PopupManager::MODE1 ? "tell" : "ask";
    text("titleField").setText(request.title);
    if (request.mode == PopupManager::MODE_COST) {
        child("picture").visible = false;
        showCost(request);
        gotoAndStop(buttons + "_short");
    } else {
        // The text must be set before it is measured. In MODE1 a height of 90 is above 70 but
        // within 104, which gives the frame "tell_middle".
        TextField& message = text("textField");
        message.setText(request.message);
        child("picture.look").gotoAndStop(lookOf(request));
        gotoAndStop(buttons + std::string(heightFor(message.textHeight())));
    }
    button("buttonOK", SILENT, [] { popups().ok(PopupManager::Panel::MESSAGE); });
    button("buttonClose", SILENT, [] { popups().cancel(PopupManager::Panel::MESSAGE); });
}

std::string_view PopupUI::heightFor(double textHeight) {
    // As much as the panel of each height holds
    constexpr double SHORT = 70;
    constexpr double MIDDLE = 104;
    return textHeight <= SHORT ? "_short" : textHeight <= MIDDLE ? "_middle" : "_long";
}

// A request carries no picture for most cases, so it is found by comparing the title with the
// texts as they read now. A title from elsewhere gets "notice".
std::string_view PopupUI::lookOf(const PopupManager::Request& request) const {
    if (request.look == PopupManager::Look::NAME) return "name";
    const std::pair<std::string, std::string_view> byTitle[] = {
        {texts().TITLE_ALERT(), "offline"},        {texts().TITLE_ERROR(), "error"},
        {texts().TITLE_FREE_CHARGE(), "gift"},     {texts().TITLE_REBORN(), "time"},
        {texts().TITLE_BUY_COMPLETE(), "done"},    {ICloudText::TITLE_COMPLETE(), "done"},
        {texts().TAROT_TITLE_POOR_CASH(), "cash"},
    };
    for (const auto& [title, look] : byTitle) {
        if (title == request.title) return look;
    }
    return "notice";
}

void PopupUI::showCost(const PopupManager::Request& request) {
    constexpr double LINE_WIDTH = 440;
    constexpr double ICON_WIDTH = 130;
    constexpr double GAP = 60;

    Clip& line = child("costMC");
    Clip& icon = line.child("icon");
    TextField& amount = line.text("amountField");
    line.visible = true;
    line.text("captionField").setText(request.message);
    icon.gotoAndStop(request.kind);
    amount.setText("-" + StringUtil::setNotation(request.value));
    // Centres icon and amount together, so the amount must already be set. An amount 110 wide
    // gives (440 - 110 - 130) / 2 = 100, so the icon stands at 160 and the amount at 220.
    icon.x = roundToInt((LINE_WIDTH - amount.textWidth() - ICON_WIDTH) / 2) + GAP;
    amount.x = icon.x + GAP;
}

PopupBuy::PopupBuy(PopupManager::Mode mode) : View("shell/popup_buy") {
    name = "popupBuy";
    // Any mode but the two named here shows the gold shop.
    const char* offer = mode == PopupManager::BILLBANK   ? "billbank"
                        : mode == PopupManager::ENERGYUP ? "energyup"
                                                         : "goldshop";
    child("iconLarge").gotoAndStop(offer);
    child("iconMiddle").gotoAndStop(offer);
    child("iconMiddle").mouseEnabled = false;
    button("buttonBuy", SILENT, [] { popups().ok(PopupManager::Panel::OFFER); });
    button("buttonCancel", SILENT, [] { popups().cancel(PopupManager::Panel::OFFER); });
}

PopupLanguage::PopupLanguage(Action close) : View("shell/popup_language") {
    name = "popupLanguage";
    for (int language = 0; language < LANGUAGES; ++language) {
        child(languageButton(language)).onClick([this, language] { pick(language); });
    }
    button("buttonClose", SILENT, std::move(close));
    // Marks the current language through the same path as a click.
    pick(static_cast<int>(SetFont::language()));
}

void PopupLanguage::pick(int language) {
    for (int each = 0; each < LANGUAGES; ++each) child(languageButton(each)).gotoAndStop(each == language ? 2 : 1);
    SetFont::setLanguage(language);
    player().setLanguage(SetFont::language());
    // The lesson language must differ from the interface's, so it is asked for again.
    player().setLessonLanguage(std::nullopt);
}

PausePanel::PausePanel(const Action& resume) : View("shell/pause") {
    name = "pausePanel";
    // Holds a copy of resume, since the constructor's reference may be gone by the time of the
    // click.
    const auto toGame = [this, resume] {
        hide();
        resume();
    };
    const auto toTitle = [this, toGame] {
        // The pause is lifted first, so that the page change is not asked for while the game still
        // counts as paused.
        toGame();
        changePage(Constant::INTRO);
    };
    button("buttonResume", SILENT, toGame);
    button("buttonTitle", SILENT, toTitle);
}

// Clicks are cut off at once, so that a second one during the 100 ms before removal cannot resume
// again.
void PausePanel::hide() {
    constexpr auto FADE_TIME = 100ms;
    alpha = 0.5;
    mouseChildren = false;
    after(FADE_TIME, [this] { remove(); });
}

}  // namespace glimmora
