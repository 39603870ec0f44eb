#include "features/day/EndingPage.h"

#include <array>

#include "ui/Entrances.h"
#include "util/LocalDataManager.h"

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
    const auto ending = player().finish();
    showTitle(ending);
    text("textField").setText(std::invoke(STORIES.at(ending), texts()));

    Clip& photo = child("photoMC");
    photo.gotoAndStop(ending + 1);
    fadeIn(photo, FADE_TIME, Ease::LINEAR);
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
    player().save({{Constant::PARTY, std::nullopt}});
    changePage(Constant::GUIDE_INTRO, {{"next", Constant::START}});
}

}  // namespace glimmora::day
