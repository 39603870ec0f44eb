/*
 * Checks the lesson data itself: the lists, the texts, the pictures and the narrations, loaded
 * through the same functions for the different kinds and pairs of languages. The fixture owns the
 * engine and the audio that give access to the package and to the length of sounds. Its
 * forEachLesson does the looping for the two larger tests, which pass in a check and gather
 * results across the calls.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Audio.h"
#include "engine/Bitmap.h"
#include "engine/Clip.h"
#include "engine/Engine.h"
#include "features/lesson/Lesson.h"

namespace glimmora::lesson {
namespace {

constexpr int LESSONS = 6;
constexpr std::array LANGUAGES{Language::KOREAN, Language::JAPANESE, Language::ENGLISH};

class CourseContent : public testing::Test {
protected:
    /// Calls `check` with every lesson of a kind in each of the six pairs of languages.
    static void forEachLesson(Kind kind, const std::function<void(const std::vector<ContentData>&, Language)>& check) {
        for (int lesson = 0; lesson < LESSONS; ++lesson) {
            for (const Language native : LANGUAGES) {
                for (const Language learned : LANGUAGES) {
                    // Dropping the equal pairs leaves 3 * 3 - 3 = 6, so one kind brings 6 * 6 = 36
                    // calls of the check.
                    if (native == learned) continue;
                    SCOPED_TRACE(testing::Message() << getDataFile(kind, lesson) << " from " << static_cast<int>(native)
                                                    << " to " << static_cast<int>(learned));
                    const auto content = loadContent(kind, lesson, native, learned);
                    // A wrong count returns from this function only: the remaining lessons of the
                    // kind are skipped, while the calling test goes on.
                    ASSERT_EQ(content.size(), kind == Kind::STORY ? 12U : 10U);
                    check(content, learned);
                }
            }
        }
    }

    // Judges by the first UTF-8 byte alone, so the text must not be empty. Kana begin with 0xE3
    // and Hangul syllables with 0xEA to 0xED: U+3042 is E3 81 82 and U+AC00 is EA B0 80. Common
    // kanji begin with 0xE4 or higher, so a Japanese text that opens with one is not recognised.
    static bool isWrittenIn(const std::string& text, Language language) {
        const auto lead = static_cast<unsigned char>(text.front());
        if (language == Language::ENGLISH) return lead < 0x80;
        return language == Language::JAPANESE ? lead == 0xE3 : lead >= 0xEA && lead <= 0xED;
    }

    // Puts the text into the real field of the screen, so its own font and size decide. The text
    // stays there until the next call replaces it.
    static bool fits(Clip& screen, const char* field, const std::string& text) {
        screen.text(field).setText(text);
        return !screen.text(field).isClipped();
    }

    // Declared before the audio, so it is built first and destroyed last.
    Engine _engine;
    Audio _audio;
};

TEST_F(CourseContent, EveryListHasSixLessonsPicturedByTheirFirstQuestion) {
    for (const Kind kind : {Kind::PICTURE, Kind::PUZZLE, Kind::SUMMARY, Kind::STORY}) {
        const auto lessons = LessonList::load(kind).value();
        EXPECT_EQ(lessons.master, 4);
        ASSERT_EQ(lessons.config.size(), 8U);
        ASSERT_EQ(std::ssize(lessons.list), LESSONS);
        for (int lesson = 0; lesson < LESSONS; ++lesson) {
            // The picture on the list must be that of the lesson's first question. One pair of
            // languages is enough here, as the picture count below shows that images do not vary
            // with the language.
            EXPECT_EQ(getImageFile(kind, lessons.list[lesson].picture),
                      loadContent(kind, lesson, Language::KOREAN, Language::ENGLISH).at(0).image);
        }
        for (const ConfigItem& level : lessons.config) {
            EXPECT_FALSE(kind == Kind::SUMMARY && level.hint) << "a hint would be the answer";
        }
    }
}

TEST_F(CourseContent, TextsAreDistinctInTheirLanguageAndFitEveryScreen) {
    Clip listen("lesson/listen");
    Clip pictures("lesson/picture_quiz");
    Clip cards("lesson/card_quiz");
    Clip card("lesson/widgets#example");
    for (const Kind kind : {Kind::PICTURE, Kind::STORY}) {
        forEachLesson(kind, [&](const auto& content, Language learned) {
            // Starts empty for each lesson and takes both texts and meanings, so a lesson of 10
            // questions must give 20 different strings. The same word may return in another
            // lesson.
            std::set<std::string> seen;
            std::size_t pieces = 0;
            for (const ContentData& data : content) {
                SCOPED_TRACE(data.text);
                EXPECT_TRUE(seen.insert(data.text).second && seen.insert(data.mean).second);
                // The check is told only the learned language, so a meaning is tested for not
                // being in it rather than for being in the native one.
                EXPECT_TRUE(isWrittenIn(data.text, learned) && !isWrittenIn(data.mean, learned));
                EXPECT_TRUE(fits(listen, "textTxt", data.text) && fits(listen, "meanTxt", data.mean));
                EXPECT_TRUE(fits(pictures, "textTxt", data.text));
                if (kind == Kind::STORY) continue;
                EXPECT_TRUE(fits(cards, "textTxt", data.text) && fits(cards, "meanField", data.mean));
                EXPECT_TRUE(fits(card, "exampleTxt", data.text));
                pieces += data.spell.size();
            }
            EXPECT_LE(pieces, 60U) << "too long for the puzzle's shortest time limit";
        });
    }
}

TEST_F(CourseContent, EveryQuestionHasAPictureAndANarrationOfItsOwn) {
    std::set<std::string> pictureFiles;
    std::set<std::string> voiceFiles;
    for (const Kind kind : {Kind::PICTURE, Kind::STORY}) {
        forEachLesson(kind, [&](const auto& content, Language) {
            for (const ContentData& data : content) {
                pictureFiles.insert(data.image);
                voiceFiles.insert(data.voice);
            }
        });
    }
    // Lessons of 10 and 12 questions give 6 * 10 + 6 * 12 = 132 pictures, shared by all languages.
    // Narrations exist once for each learned language, 132 * 3 = 396; the two native languages
    // that lead to the same one name the same file, which the set keeps once.
    EXPECT_EQ(pictureFiles.size(), 132U);
    EXPECT_EQ(voiceFiles.size(), 396U);

    // Holds the bytes of pictures and narrations alike, so files with different names but the same
    // content are found.
    std::set<std::string> contents;
    for (const std::string& file : pictureFiles) {
        const std::string bytes = _engine.package.read(file).value_or("");
        Bitmap picture;
        EXPECT_TRUE(picture.loadNow(file)) << file;
        // Tests for a shape of 4 to 3 without dividing: 640 by 480 gives 1920 on both sides.
        EXPECT_EQ(picture.width() * 3, picture.height() * 4) << file;
        EXPECT_TRUE(contents.insert(bytes).second) << file << " repeats another picture";
    }
    for (const std::string& file : voiceFiles) {
        // A narration whose length cannot be told counts as 0 and so fails the lower limit.
        const Duration length = _audio.length(file).value_or(0s);
        EXPECT_TRUE(length > 600ms && length < 6s) << file << " lasts " << length.count() << " ms";
        EXPECT_TRUE(contents.insert(_engine.package.read(file).value_or("")).second)
            << file << " repeats another narration";
    }
}

}  // namespace
}  // namespace glimmora::lesson
