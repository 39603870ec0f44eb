/*
 * Pins rules of the lesson feature without starting the whole game: reading the lesson list and
 * the word questions, keeping the progress record, drawing the pay for a clear and playing a
 * narration. Most tests hand a short text or a few numbers to one rule and compare the result.
 * Loading a record goes through a real temporary folder. Narration runs on a clock that the test
 * moves by hand, with an output that writes down what happens to each sound.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/Xml.h"
#include "features/lesson/ClearData.h"
#include "features/lesson/ContentData.h"
#include "features/lesson/ProgressList.h"
#include "features/lesson/ReadEngine.h"
#include "support/RecordingOutput.h"
#include "support/TempFolder.h"

namespace glimmora::lesson {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(LessonList, MissingValuesTakeTheirDefaults) {
    const auto lessons = LessonList::read(Xml::parse(R"(<any>
        <config><item><hint>Y</hint><read>-1.9</read><cutline>x</cutline></item><item><hint>yes</hint></item></config>
        <list><item id="9"><charm>5</charm></item><item id="1"/></list></any>)")
                                              .value())
                             .value();
    EXPECT_EQ(lessons.master, 2);
    EXPECT_TRUE(lessons.level(0).hint);
    // The fraction is cut off towards zero, so -1.9 reads as -1, and a text that is no number
    // reads as 0. Level 99, far beyond the two configured ones, answers with defaults instead of
    // failing.
    EXPECT_EQ(lessons.level(0).read, -1);
    EXPECT_EQ(lessons.level(0).cutline, 0);
    EXPECT_FALSE(lessons.level(99).hint);
    EXPECT_EQ(lessons.list[0].charm, 5);
    EXPECT_FALSE(LessonList::read(Xml::parse("<a><config><master/><item/></config><list><item/></list></a>").value()));
}

TEST(LessonContent, WordsAreSpelledWithoutBlanksAndNeedBothLanguages) {
    const std::string question =
        "<question><eng><text>a b </text></eng><kor><text>빵</text><spell>ㅃ ㅏㅇ</spell></kor></question>";
    const Xml root = Xml::parse("<data>" + question + question + question + "</data>").value();
    // The last argument picks the language that is spelled. English comes from the text with its
    // blanks dropped, Korean below from its spell element, cut into three letters. The question
    // has no Japanese element, so that list stays empty.
    EXPECT_THAT(readContent(root, Kind::PUZZLE, Language::KOREAN, Language::ENGLISH).at(0).spell,
                ElementsAre("a", "b"));
    EXPECT_THAT(readContent(root, Kind::PUZZLE, Language::ENGLISH, Language::KOREAN).at(0).spell,
                ElementsAre("ㅃ", "ㅏ", "ㅇ"));
    EXPECT_THAT(readContent(root, Kind::PUZZLE, Language::JAPANESE, Language::KOREAN), IsEmpty());
}

TEST(ProgressList, KeepsItsSaveFormatAndItsNotes) {
    ProgressList fresh(4, 2);
    fresh.add(0);
    EXPECT_EQ(fresh.getFileData(), "note0=0/0/0/0/0/0/0/0/0/0&note1=0/0/0/0/0/0/0/0/0/0&progress=1/0");

    ProgressList saved(4, "note0=7/8&notes=1&note99999999=1&progress=9& progress =2//x/-3");
    // Index 3 holds -3, which counts as no progress although the record writes -3 back. Index 9
    // lies past the end and reads 0 as well.
    EXPECT_EQ(saved.getProgress(3), 0);
    EXPECT_EQ(saved.getProgress(9), 0);
    // The later progress entry wins even with blanks round its key, and its empty and unreadable
    // parts become 0. Adding at index 5 fills index 4 with 0 on the way. The keys notes and
    // note99999999 are not written back.
    EXPECT_EQ(saved.add(5), 1);
    EXPECT_EQ(saved.getFileData(), "note0=7/8&progress=2/0/0/-3/0/1");
}

TEST(ProgressList, ALossCostsAClearUntilTheLessonIsMastered) {
    ProgressList progress(4, "progress=0/1/3/4/5");
    // With 4 as the mark of mastery, 1 and 3 lose one clear, 0 does not go below 0, and 4 and 5
    // are kept.
    for (int lesson = 0; lesson < 5; ++lesson) progress.reduce(lesson);
    EXPECT_EQ(progress.getFileData(), "progress=0/0/2/4/5");
}

TEST(ProgressList, AnyRecordWithALessonKeyIsReadAndOneThatMayBeCutIsCopiedFirst) {
    constexpr auto NOTES = "note0=1/0/0/0/0/0/0/0/0/0&note1=0/0/0/0/0/0/0/0/0/0";
    constexpr auto FRESH = "note0=0/0/0/0/0/0/0/0/0/0&note1=0/0/0/0/0/0/0/0/0/0&progress=1/0";
    struct Case {
        std::string text;
        /// Whether the cipher vouches for the end, as it does for every save of the current form.
        bool endKnown;
        /// The record after a won first lesson.
        std::string won;
        // Expected where the end is not vouched for and progress holds fewer values than the two
        // lessons: progress=2 may be the front of a longer text, while progress=2/1 has both.
        bool copied;
    };
    const Case cases[] = {
        {std::string(NOTES) + "&", false, std::string(NOTES) + "&progress=1", true},
        {NOTES, false, std::string(NOTES) + "&progress=1", true},
        {NOTES, true, std::string(NOTES) + "&progress=1", false},
        {" Note1 =5&", false, "note0=&note1=5&progress=1", true},
        {"progress=2/0/1", false, "progress=3/0/1", false},
        {std::string(NOTES) + "&progress=2/1", false, std::string(NOTES) + "&progress=3/1", false},
        {std::string(NOTES) + "&progress=2", false, std::string(NOTES) + "&progress=3", true},
        {std::string(NOTES) + "&progress=", false, std::string(NOTES) + "&progress=1", true},
        // No key of a lesson record: set aside, and a fresh record in its place.
        {"notes=1&gold=5&", false, FRESH, false},
    };
    // Writing leaves the text as it is. Reading takes the first character as the mark, with ! for
    // a known end, and strips it, so the content must not be empty.
    const SaveCipher plain{[](std::string_view text) { return std::string(text); },
                           [](std::string_view content) -> std::optional<Deciphered> {
                               return Deciphered{std::string(content.substr(1)), content.front() == '!'};
                           }};
    const LessonList lessons{.master = 4, .list = std::vector<ListItem>(2)};
    const std::string name = getName(Kind::SUMMARY);
    for (const auto& [text, endKnown, won, copied] : cases) {
        SCOPED_TRACE(text);
        const TempFolder folder;
        const std::string content = (endKnown ? "!" : "?") + text;
        folder.write(name, content);
        // The load below is given no folder, so this manager must exist before it. The folder is
        // declared earlier and therefore outlives the manager.
        const LocalDataManager saves(folder.path(), plain);
        ProgressList record = ProgressList::load(Kind::SUMMARY, lessons);
        record.add(0);
        EXPECT_EQ(record.getFileData(), won);
        EXPECT_EQ(folder.read(name + ".old"), copied ? std::optional(content) : std::nullopt);
        EXPECT_EQ(folder.read(name + ".damaged").has_value(), won == FRESH);
    }
}

TEST(ClearData, PaysByLuckFortuneAndLesson) {
    struct Case {
        int lesson;
        int fortune;
        double luck;
        int gold;
        int symbol;
    };
    const Random random(1);
    // Luck of 0.65, 0.85 and 0.95 gives three equal reels of symbol 0, 1 and 2. The 0.649 further
    // down just misses the first step and leaves three different reels.
    for (const auto& each : {Case{2, 0, 0.65, 240, 0}, {0, 1, 0.85, 260, 1}, {5, 4, 0.95, 2340, 2}}) {
        const auto prize = ClearData::draw(each.lesson, 100, each.fortune, each.luck);
        EXPECT_EQ(prize.gold, each.gold);
        EXPECT_THAT(prize.reels, testing::Each(each.symbol));
    }
    const auto blank = ClearData::draw(0, 110.9, 2, 0.649);
    EXPECT_EQ(blank.gold, 13);
    EXPECT_EQ(blank.charm, 143);
    EXPECT_THAT(blank.reels, UnorderedElementsAre(0, 1, 2));
}

class ReadEngineTest : public testing::Test {
protected:
    // Declared before the audio because the output is given a reference to it, and members are
    // destroyed in reverse order.
    std::vector<std::string> _heard;
    Engine _engine;
    Audio _audio{std::make_unique<RecordingOutput>(_heard)};
    const Action _complete = [this] { _heard.emplace_back("complete"); };
};

TEST_F(ReadEngineTest, AResumeContinuesThePausedPlayingAndNeverStartsAnother) {
    ReadEngine reader("mp3/story/Story_e1.mp3", 2, _complete);
    reader.resume();
    // Two playings are asked for, so one and a half lengths end in the middle of the second. The
    // paused minute does not count: after the resume, 0.6 of a length covers the missing half and
    // completes.
    _engine.scheduler.advance(reader.length() * 1.5);
    reader.pause();
    _engine.scheduler.advance(60s);
    reader.resume();
    reader.resume();
    _engine.scheduler.advance(reader.length() * 0.6);
    reader.resume();
    EXPECT_THAT(_heard, ElementsAre("+Story_e1", "+Story_e1", "|Story_e1", ">Story_e1", "complete"));
}

TEST_F(ReadEngineTest, AMissingFileIsAShortSilenceEvenWhenItShouldRepeatForEver) {
    // A count of -1 asks for endless repeats, yet a full second brings one completion, not ten,
    // and no sound.
    const ReadEngine reader("mp3/story/none.mp3", -1, _complete);
    EXPECT_EQ(reader.length(), 100ms);
    _engine.scheduler.advance(1s);
    EXPECT_THAT(_heard, ElementsAre("complete"));
}

}  // namespace
}  // namespace glimmora::lesson
