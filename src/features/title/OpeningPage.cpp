#include "features/title/OpeningPage.h"

#include <array>

#include "engine/Renderer.h"

namespace glimmora::title {
namespace {

constexpr std::array LANGUAGES{Language::KOREAN, Language::JAPANESE, Language::ENGLISH};
/// Where the story starts, by language number.
constexpr std::array STORY_LABELS{"korean", "japanese", "english"};

/// Each of the story's pictures, and the words beneath it, shows for this many frames.
constexpr int PART_FRAMES = 90;
/// A frame of each picture on which all that it shows has come in and nothing is being stretched.
constexpr std::array PICTURE_FRAMES{1, 100, 216, 276};
/// The frame of its part by which the words have faded in.
constexpr int WORDS_IN = 25;
/// What the next part shows is drawn this many frames before it, while the last part still shows.
constexpr int AHEAD_FRAMES = 30;
/// The frame of the language cards on which the chosen one begins to shrink away.
constexpr int CARDS_LEAVE = 10;
/// The cards and the door both rest on their first frame and move from the second, where they are started.
constexpr int FIRST_MOVE = 2;

std::size_t numberOf(Language language) {
    return static_cast<std::size_t>(language);
}

}  // namespace

OpeningPage::OpeningPage() : AbstractPage("title/opening") {
    for (const auto language : LANGUAGES) {
        Clip& card = _select.child("button" + std::to_string(numberOf(language)));
        card.onClick([this, &card, language] {
            card.gotoAndStop("on");
            choose(language);
        });

        // Each part of a telling is drawn while the one before it shows, and the door while the last one does.
        const int start = _story.frameOf(STORY_LABELS.at(numberOf(language)));
        for (std::size_t part = 1; part < PICTURE_FRAMES.size(); ++part) {
            const int begins = start + static_cast<int>(part) * PART_FRAMES;
            _story.onFrame(begins - AHEAD_FRAMES, [this, language, begins, part] {
                Renderer::drawAhead(_story, begins + WORDS_IN);
                Renderer::drawAhead(pictures(language), PICTURE_FRAMES.at(part));
            });
        }
        // The key flies in and turns, and the light through the keyhole grows until it fills the screen: each of
        // the door's frames is drawn, since what grows needs a larger raster every few frames.
        _story.onFrame(start + static_cast<int>(PICTURE_FRAMES.size()) * PART_FRAMES - AHEAD_FRAMES, [this] {
            for (int frame = 2; frame < _door.totalFrames(); ++frame) Renderer::drawAhead(_door, frame);
        });
    }
    _story.onEvent("next", [this] {
        _story.visible = false;
        _door.gotoAndPlay(FIRST_MOVE);
    });
    _door.onEvent("finish", [this] { changePage(Constant::INTRO); });
}

Clip& OpeningPage::pictures(Language language) {
    return _story.child("pictures" + std::to_string(numberOf(language)));
}

void OpeningPage::choose(Language language) {
    sounds().playBGM(FXConstant::BGM_OPENING);
    SetFont::setLanguage(static_cast<int>(language));
    player().setLanguage(language);
    player().setLessonLanguage(std::nullopt);

    _select.mouseEnabled = false;
    _select.onEvent("next", [this, language] { tellStory(language); });
    // The telling's start is drawn while the cards leave.
    _select.onFrame(CARDS_LEAVE, [this, language] {
        Renderer::drawAhead(_story, _story.frameOf(STORY_LABELS.at(numberOf(language))) + WORDS_IN);
        Renderer::drawAhead(pictures(language), PICTURE_FRAMES.front());
    });
    _select.gotoAndPlay(FIRST_MOVE);
}

void OpeningPage::tellStory(Language language) {
    _select.visible = false;
    _story.gotoAndPlay(STORY_LABELS.at(numberOf(language)));
}

}  // namespace glimmora::title
