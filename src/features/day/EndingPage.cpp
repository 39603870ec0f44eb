#include "features/day/EndingPage.h"

#include <array>

#include "ui/Entrances.h"
#include "util/LocalDataManager.h"
#include "util/Numbers.h"
#include "util/Record.h"

namespace glimmora::day {
namespace {

/// By ending.
constexpr std::array STORIES{
    &IText::ENDING_IDLE,  &IText::ENDING_HOUSEKEEPER, &IText::ENDING_TEACHER,  &IText::ENDING_SHOP,
    &IText::ENDING_PARTY, &IText::ENDING_WEDDING,     &IText::ENDING_DIPLOMAT, &IText::ENDING_DESIGNER,
    &IText::ENDING_CEO,   &IText::ENDING_STAR,        &IText::ENDING_PRINCESS, &IText::ENDING_PRESIDENT,
};

struct TitleFormat {
    double size;
    double leading;
};

/// By language number.
constexpr std::array TITLE_FORMATS{TitleFormat{32, -1}, TitleFormat{24, -4}, TitleFormat{28, -1}};
constexpr auto FADE_TIME = 0.5s;

constexpr std::string_view ENDING_KEY = "ending";
/// How many endings the player had seen with it, which ties the note to her record.
constexpr std::string_view SEEN_KEY = "seen";

/// The ending that this run was given, when its page has shown it before.
std::optional<EndingTable::Ending> shownEnding() {
    const SaveShape shape{[](std::string_view key) { return key == ENDING_KEY || key == SEEN_KEY; }};
    const auto text = LocalDataManager::getInstance().read(EndingPage::SHOWN_FILE, shape);
    if (!text) return std::nullopt;
    std::optional<int> ending;
    std::optional<int> seen;
    for (const auto& field : readRecord(*text)) {
        if (field.key == ENDING_KEY) ending = parseInt(field.value);
        if (field.key == SEEN_KEY) seen = parseInt(field.value);
    }
    // A note that a new game left behind speaks of another record.
    const auto& player = UserInfoManager::getInstance();
    if (!ending || !seen || *seen != player.endingCount() || *ending < 0 || *ending >= EndingTable::TOTAL ||
        player.endingArray().at(*ending) == 0) {
        return std::nullopt;
    }
    return static_cast<EndingTable::Ending>(*ending);
}

}  // namespace

EndingPage::EndingPage() : AbstractPage("day/ending") {
    const auto explainRestart = [this] {
        popups().open(texts().TITLE_REBORN(), texts().REBORN()).onCancel(*this, [this] { restart(); });
    };
    Clip& finish = button("buttonFinish", FXConstant::REBORN, explainRestart);
    finish.text("titleField").setText(texts().ENDING_BUTTON());
    finish.text("textField").setText(texts().ENDING_BUTTON_TEXT());
}

void EndingPage::initialize(const Info& /*info*/) {
    const auto ending = reachEnding();
    showTitle(ending);
    text("textField").setText(std::invoke(STORIES.at(ending), texts()));

    Clip& photo = child("photoMC");
    photo.gotoAndStop(ending + 1);
    fadeIn(photo, FADE_TIME, Ease::LINEAR);
}

EndingTable::Ending EndingPage::reachEnding() {
    if (const auto shown = shownEnding()) {
        player().markFinished();
        return *shown;
    }
    // Seen from this moment, whatever comes next. The run is saved as still going, so that the next start
    // brings the player back to her restart, and the note brings back the same ending, counted once.
    const auto ending = player().countEnding();
    const std::string note = RecordWriter().add(ENDING_KEY, ending).add(SEEN_KEY, player().endingCount()).text();
    player().save({{SHOWN_FILE, note}});
    player().markFinished();
    return ending;
}

void EndingPage::showTitle(EndingTable::Ending ending) {
    TextField& title = text("titleField");
    const auto format = TITLE_FORMATS.at(static_cast<std::size_t>(SetFont::language()));
    TextStyle style = title.style();
    style.size = format.size;
    style.leading = format.leading;
    title.setStyle(style);
    title.setText(texts().getEndingTitle(ending));
}

void EndingPage::restart() {
    player().tryAgain();
    player().save({{Constant::PARTY, std::nullopt}, {SHOWN_FILE, std::nullopt}});
    changePage(Constant::GUIDE_INTRO, {{"next", Constant::START}});
}

}  // namespace glimmora::day
