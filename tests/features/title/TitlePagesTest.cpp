/*
 * Follows a new player from the language choice through the opening, title page and tutorial, and
 * then tests the ranking button and the gallery. The tests drive the pages by the names of their
 * buttons and read back the page, texts, clip frames and music. Those of the opening begin with a
 * bare launch, because it is the first launch that asks for a language; those of the tutorial and
 * gallery use start() and open their page directly.
 */
#include "harness/GameTest.h"
#include "ui/SoundManager.h"

namespace glimmora {
namespace {

constexpr int SLIDES = 8;

// The buttons are numbered by the enum's values, so renumbering Language would make the tests tap
// another card.
std::string cardOf(Language language) {
    return "selectMC.button" + std::to_string(static_cast<int>(language));
}

const std::string& music() {
    return SoundManager::getInstance().music();
}

using TitlePagesTest = GameTest;

TEST_F(TitlePagesTest, AFirstLaunchLeadsFromTheLanguageThroughTitleAndTutorialToTheIntroduction) {
    launch();
    ASSERT_EQ(page(), Constant::OPENING);
    press(cardOf(Language::ENGLISH));
    EXPECT_EQ(music(), FXConstant::BGM_OPENING);
    waitForPage(Constant::INTRO, 19s);

    press("buttonContinue");
    ASSERT_EQ(page(), Constant::TUTORIAL);
    // Seven presses lead from slide 1 to slide 8; the eighth, below, leaves the tutorial.
    for (int slide = 1; slide < SLIDES; ++slide) press("buttonNext", 50ms);
    EXPECT_EQ(textOf("tutorial.textField"), texts().TUTORIAL8());
    press("buttonNext");
    EXPECT_EQ(page(), Constant::GUIDE_INTRO);
}

TEST_F(TitlePagesTest, OnlyTheFirstLanguageTappedCountsAndTheStoryIsToldInIt) {
    const std::pair<Language, const char*> firstWords[] = {
        {Language::KOREAN, "어제와"}, {Language::JAPANESE, "きのうと"}, {Language::ENGLISH, "Every day"}};
    for (const auto& [language, words] : firstWords) {
        launch();
        // Set beforehand so that the check for nullopt shows that choosing a language clears it.
        player().setLessonLanguage(Language::KOREAN);
        tap(cardOf(language));
        // The chosen card is among those checked, so a second tap on it cannot count either.
        for (const auto& other : firstWords) EXPECT_FALSE(canTap(cardOf(other.first)));

        wait(3s);
        EXPECT_TRUE(shows(words)) << words;
        EXPECT_EQ(SetFont::language(), language);
        EXPECT_EQ(player().language(), language);
        EXPECT_EQ(player().lessonLanguage(), std::nullopt);
    }
}

TEST_F(TitlePagesTest, TheOpeningTakesItsCardsStoryAndDoorFrameByFrame) {
    // From the tap: the cards leave from their frame 2 to 28, the story runs from its language's label to its stop
    // (2 to 363, 364 to 730, 731 to 1,100), and the door from its frame 2 to 41. Then the title page shows.
    constexpr int CARDS = 28 - 2;
    constexpr int DOOR = 41 - 2;
    const std::pair<Language, int> stories[] = {
        {Language::KOREAN, 363 - 2}, {Language::JAPANESE, 730 - 364}, {Language::ENGLISH, 1100 - 731}};
    for (const auto& [language, story] : stories) {
        launch();
        tap(cardOf(language));
        int frames = 0;
        // Advances one frame at a time. The expected sums are 26 + 361 + 39 = 426 for Korean, 431
        // for Japanese and 434 for English. The limit allows one frame more, so a late title page
        // ends the loop with a wrong count instead of running on.
        for (; page() != Constant::INTRO && frames <= CARDS + story + DOOR; ++frames) wait(FRAME_TIME);
        EXPECT_EQ(frames, CARDS + story + DOOR) << static_cast<int>(language);
    }
}

TEST_F(TitlePagesTest, TheRankingNeedsAName) {
    launch();
    open(Constant::INTRO);
    press("buttonRank");
    EXPECT_EQ(textOf("popup.textField"), texts().INTRO_NEW_ID());
    press("popup.buttonClose");
    EXPECT_EQ(page(), Constant::INTRO);
}

TEST_F(TitlePagesTest, TheTutorialTurnsBackButNotBeforeItsFirstSlide) {
    start();
    open(Constant::TUTORIAL);
    EXPECT_FALSE(isShown("buttonPrev"));
    press("buttonNext");
    EXPECT_EQ(textOf("tutorial.textField"), texts().TUTORIAL2());
    press("buttonPrev");
    EXPECT_EQ(textOf("tutorial.textField"), texts().TUTORIAL1());
    EXPECT_FALSE(isShown("buttonPrev"));
}

TEST_F(TitlePagesTest, TheGalleryUnveilsOnlyTheEndingsSeen) {
    start();
    // The quest decides the ending that finish() returns. The rest of the test needs that one
    // ending seen, hence the ASSERT on the next line.
    player().addQuest(ConfigConstant::QUEST_PROPOSE);
    ASSERT_EQ(player().finish(), EndingTable::HOUSEWIFE);
    open(Constant::GALLERY);
    const auto photoFrame = [](const char* photo) { return objectAs<Clip>(photo).currentFrame(); };

    // Taps the bare position, as this thumb belongs to an ending not yet seen and must not open
    // the viewer.
    driver().tap(object("thumb1").position());
    EXPECT_FALSE(isShown("viewerMC"));

    press("thumb2", 600ms);
    EXPECT_EQ(music(), FXConstant::BGM_ENDING);
    EXPECT_EQ(textOf("titleMC.titleField"), "Housewife");
    EXPECT_EQ(photoFrame("photo2"), 2);
    EXPECT_EQ(object("photo2").localToGlobal({}).x, 306);

    // The first press moves from photo 2 to photo 1. The second has nowhere to go, so photo 1 must
    // still stand at 306, where photo 2 stood before.
    press("buttonPrev");
    press("buttonPrev", 600ms);
    EXPECT_FALSE(shows("Bum"));
    EXPECT_EQ(photoFrame("photo1"), objectAs<Clip>("photo1").frameOf("unknown"));
    EXPECT_EQ(object("photo1").localToGlobal({}).x, 306) << "the strip ends here";

    // The first press closes only the viewer and brings back the gallery's music; the second
    // leaves the page.
    press("buttonBack");
    EXPECT_EQ(page(), Constant::GALLERY);
    EXPECT_EQ(music(), FXConstant::BGM_GALLERY);
    press("buttonBack");
    EXPECT_EQ(page(), Constant::INTRO);
}

GLIMMORA_TOUR(FirstLaunch) {
    constexpr int STORY_PICTURES = 4;
    constexpr auto PICTURE_TIME = FRAME_TIME * 90;

    launch();
    stop("opening");
    // No wait here, so that the picture times count from the tap. The fourth stop comes about 360
    // frames later, still within the shortest story, which ends at 26 + 361 = 387.
    press(cardOf(language()), 0ms);
    for (int picture = 1; picture <= STORY_PICTURES; ++picture) {
        wait(PICTURE_TIME);
        stop("opening-story" + std::to_string(picture));
    }
    wait(2400ms);
    stop("opening-door");
    waitForPage(Constant::INTRO);
    wait(3s);
    stop("title");

    press("buttonContinue", 1s);
    for (int slide = 1; slide <= SLIDES; ++slide) {
        stop("tutorial" + std::to_string(slide));
        press("buttonNext", 1s);
    }
}

}  // namespace
}  // namespace glimmora
