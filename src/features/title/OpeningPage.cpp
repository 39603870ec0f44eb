#include "features/title/OpeningPage.h"

#include <array>

namespace glimmora::title {
namespace {

/// Where the story starts, by language number.
constexpr std::array STORY_LABELS{"korean", "japanese", "english"};

}  // namespace

OpeningPage::OpeningPage() : AbstractPage("title/opening") {
    for (const auto language : {Language::KOREAN, Language::JAPANESE, Language::ENGLISH}) {
        Clip& card = _select.child("button" + std::to_string(static_cast<int>(language)));
        card.onClick([this, &card, language] {
            card.gotoAndStop("on");
            choose(language);
        });
    }
    _story.onEvent("next", [this] {
        _story.visible = false;
        _door.play();
    });
    _door.onEvent("finish", [this] { changePage(Constant::INTRO); });
}

void OpeningPage::choose(Language language) {
    sounds().playBGM(FXConstant::BGM_OPENING);
    SetFont::setLanguage(static_cast<int>(language));
    player().setLanguage(language);
    player().setLessonLanguage(std::nullopt);

    _select.mouseEnabled = false;
    _select.onEvent("next", [this, language] { tellStory(language); });
    _select.play();
}

void OpeningPage::tellStory(Language language) {
    _select.visible = false;
    _story.gotoAndPlay(STORY_LABELS.at(static_cast<std::size_t>(language)));
}

}  // namespace glimmora::title
