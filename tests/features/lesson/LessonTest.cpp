/*
 * Plays whole lessons on a headless game, from the list through the cards and the quiz to the
 * result page, and checks progress, fees, prizes, saves, pauses and sounds. Pupil supplies the
 * short cuts: setClears writes the progress, enrol fills the stamina and pays for a lesson, and
 * beginQuiz goes on to the first question, after which the learner answers. Progress therefore has
 * to be set before a list is opened. The learner also records narrations, marked + for a start, -
 * for a stop, | for a pause and > for a resume, and reading them empties the record. The tour at
 * the end stops at the main views of each kind.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <set>

#include "Pupil.h"
#include "engine/Package.h"
#include "engine/Stage.h"
#include "engine/TextField.h"
#include "features/lesson/AnswerKits.h"
#include "model/RijndaelData.h"
#include "platform/HeadlessHost.h"
#include "shell/SaveNames.h"

namespace glimmora::lesson {
namespace {

using ConfigConstant::MISSION_STUDY;
using ConfigConstant::QUEST_STUDY;
using moves::QUESTIONS, moves::stem;
using testing::ElementsAre;

class LessonTest : public Pupil<GameTest> {
protected:
    // The narration names and the prize sums expected below hold for this language and this tarot.
    void SetUp() override {
        start();
        player().setLessonLanguage(Language::KOREAN);
        player().setTarot(0);
    }

    void pauseFor(Duration time) {
        tap("buttonPause");
        wait(time);
        tap("buttonResume");
    }

    /// From now on the game finds this in place of a file of the package, or nothing if it is empty.
    void replaceFile(const std::string& file, const std::string& content) {
        std::filesystem::create_directories(std::filesystem::path(_package.path(file)).parent_path());
        // Empty content writes nothing, but the redirect below still applies, so the game looks in
        // a folder where the file does not exist. That is how a missing file is played.
        if (!content.empty()) _package.write(file, content);
        Package::getInstance().redirect(file, _package.path());
    }

    TempFolder _package;
};

// Runs a test once for each kind, with the kind's name as the suffix of the test name.
class EveryKind : public LessonTest, public testing::WithParamInterface<Kind> {};
INSTANTIATE_TEST_SUITE_P(Lesson, EveryKind, testing::Values(Kind::PICTURE, Kind::PUZZLE, Kind::SUMMARY, Kind::STORY),
                         [](const auto& each) { return getName(each.param); });

TEST_P(EveryKind, IsWonAtItsPassMarkAndLostJustBelowIt) {
    const Kind kind = GetParam();
    const int needed = kind == Kind::PUZZLE ? 8 : 7;
    setClears(kind, {2});

    beginQuiz(kind);
    // enrol has filled the stamina before paying, so the fee of 2 shows as the distance from the
    // maximum.
    EXPECT_EQ(player().stamina(), player().totalMaxStamina() - 2);
    EXPECT_EQ(textOf("missionTxt2"), std::to_string(needed));
    EXPECT_EQ(textOf("textTxt").empty(), kind != Kind::PUZZLE) << "at this level only the puzzle gives hints";
    // One right answer too few takes a clear away, 2 to 1, yet still counts as the day's study
    // mission.
    _learner.score(needed - 1);
    EXPECT_EQ(page(), Constant::LESSON_FAIL);
    EXPECT_EQ(clears(kind), 1);
    EXPECT_EQ(player().lessonCount(), 0);
    EXPECT_EQ(player().getMissionRecord(MISSION_STUDY), 1);
    press("mainMc");
    EXPECT_EQ(page(), Constant::MISSION);

    // The loss above has changed the progress, so it is put back to 2 for the win to start from
    // the same level.
    setClears(kind, {2});
    const int charm = player().charm();
    const int gold = player().gold();
    beginQuiz(kind);
    _learner.score(needed);
    EXPECT_EQ(page(), Constant::LESSON_CLEAR);
    EXPECT_EQ(clears(kind), 3);
    EXPECT_EQ(player().lessonCount(), 1);
    // Kinds with two steps pay 30 percent more: 80 * 1.3 = 104.
    EXPECT_EQ(player().charm() - charm, hasTwoSteps(kind) ? 104 : 80);
    EXPECT_FALSE(isShown("okMc"));
    waitFor("okMc");
    EXPECT_EQ(textOf("goldField"), '+' + std::to_string(player().gold() - gold));
    // Three clears out of the four that make a master.
    EXPECT_EQ(textOf("skillTxt"), "75%");
    // Empties the record of sounds, so that the count below covers nothing but the press of okMc.
    _learner.sounds();
    press("okMc");
    EXPECT_EQ(page(), Constant::MISSION);
    EXPECT_EQ(std::ranges::count(_learner.sounds(), "+click"), 0);
}

TEST_F(LessonTest, WithoutHintsNothingShowsInTheWordsPlace) {
    setClears(Kind::SUMMARY, {2});
    beginQuiz(Kind::SUMMARY);
    wait(1s);
    EXPECT_EQ(textOf("textTxt"), "");
    EXPECT_FALSE(textOf("meanField").empty()) << "the meaning still shows";
    // The empty field marks the spot where the word would be. Any other visible text field that
    // covers this point and holds text would give the answer away, so all of them are tested;
    // objects that are no text fields give null in the cast and pass.
    const Point wordsPlace = object("textTxt").localToGlobal({});
    for (const auto& seen : headless::visibleTexts()) {
        const auto* field = dynamic_cast<const TextField*>(&object(seen.path));
        EXPECT_FALSE(field && !seen.text.empty() && field->stageBounds().contains(wordsPlace)) << seen.text;
    }
}

TEST_P(EveryKind, ABrokenListOrLessonLeadsBackToTheBoardAndCostsNothing) {
    const Kind kind = GetParam();
    const auto expectWayBack = [&] {
        EXPECT_TRUE(shows(texts().LESSON_ERROR()));
        press("popup.buttonClose");
        EXPECT_EQ(page(), Constant::MISSION);
        // enrol fills the stamina before it pays, so a full bar here means that the broken lesson
        // has cost nothing.
        EXPECT_EQ(player().stamina(), player().totalMaxStamina());
        EXPECT_EQ(player().getMissionRecord(MISSION_STUDY), 0);
    };
    setClears(kind, {2});
    const auto saved = _folder.read(getName(kind));
    // Three ways to be broken: a missing file, XML that breaks off, and sound XML without any
    // content. The lesson files come first, since reaching a lesson needs a list that still loads,
    // and the lists stay replaced once the second loop has begun.
    for (const char* content : {"", "<data><question>", "<data/>"}) {
        replaceFile(getDataFile(kind, 0), content);
        enrol(kind);
        expectWayBack();
    }
    for (const char* content : {"", "<root><config>", "<root/>"}) {
        replaceFile(getListFile(kind), content);
        openList(kind);
        expectWayBack();
    }
    EXPECT_EQ(_folder.read(getName(kind)), saved);
}

TEST_P(EveryKind, LeavingMidwayIsSilentAndChangesNoProgress) {
    setClears(GetParam(), {2});
    beginQuiz(GetParam());
    _learner.answer(true);
    // Taken from the question that follows the answered one, so its narration is the one to be cut
    // off.
    const std::string voice = stem(_learner.listen().voice);
    tap("buttonPause");
    press("buttonTitle", 120s);
    EXPECT_EQ(page(), Constant::INTRO);
    // The stop of that voice is still the last entry after 120 seconds on the title page, so
    // nothing was spoken there.
    EXPECT_EQ(_learner.narrations().back(), '-' + voice);
    EXPECT_EQ(clears(GetParam()), 2);
}

TEST_F(LessonTest, TheStudyMissionOffersTheFourKindsInTurn) {
    for (const char* heading : {"Picturing :", "Puzzle :", "Summarizing :", "My Story :"}) {
        open(Constant::GUIDE_STUDY_START);
        press("buttonNext");
        press("buttonNext");
        EXPECT_EQ(textOf("typeTxt"), heading);
        EXPECT_TRUE(canTap("lesson1"));
        // A win passes the turn to the next kind; without it the same heading would come again.
        player().lessonWin();
    }
}

TEST_F(LessonTest, MasteryCountsOnceAndSurvivesEvenACrash) {
    setClears(Kind::SUMMARY, {3});
    beginQuiz(Kind::SUMMARY);
    _learner.score(QUESTIONS);
    // Ends the game straight after the clear that makes 4, so the quest must already be on disk
    // when the game is launched again.
    kill();
    launch();
    EXPECT_EQ(player().getQuest(QUEST_STUDY), 1);

    beginQuiz(Kind::SUMMARY);
    _learner.score(QUESTIONS);
    beginQuiz(Kind::SUMMARY);
    _learner.score(6);
    restart();
    EXPECT_EQ(player().getQuest(QUEST_STUDY), 1);
    // Two full scores take the 3 clears to 5, and the last run with six right answers changes
    // nothing. The quest stays at 1 because going beyond mastery does not count again. The puzzle
    // keeps its own progress, still at 0.
    EXPECT_EQ(clears(Kind::SUMMARY), 5);
    EXPECT_EQ(clears(Kind::PUZZLE), 0);
}

/// The player's record and the lesson's, as the next start reads them.
struct Saved {
    std::string player;
    std::string lesson;
    // Also gives the equality that compares the two records as one value.
    auto operator<=>(const Saved&) const = default;
    friend void PrintTo(const Saved& saved, std::ostream* out) { *out << saved.player << "\n" << saved.lesson; }
};

Saved savedIn(const std::string& folder, Kind kind) {
    // A second manager opened on a given folder, so copies can be read without touching the
    // running game. It needs the same cipher and the same list of saves as the game's own.
    LocalDataManager saves(folder, RijndaelData::saveCipher(std::string(RijndaelData::DEFAULT_LOCAL_KEY)), gameSaves());
    const auto read = [&saves](const std::string& name) {
        // Accepts whatever the file holds, and turns an absent one into a text that can be
        // compared and printed like any other.
        return saves.read(name, {[](std::string_view) { return true; }}).value_or("(missing)");
    };
    return {read(UserInfoManager::FILE_NAME), read(getName(kind))};
}

// One way for a lesson to end. Mastered goes from 3 clears to 4, the number that also fulfils the
// quest.
struct Outcome {
    const char* what;
    int clearsBefore;
    int rightAnswers;
    int clearsAfter;
};

class Deaths : public LessonTest, public testing::WithParamInterface<Outcome> {};
INSTANTIATE_TEST_SUITE_P(Lesson, Deaths,
                         testing::Values(Outcome{"Won", 1, QUESTIONS, 2}, Outcome{"Mastered", 3, QUESTIONS, 4},
                                         Outcome{"Lost", 2, 0, 1}),
                         [](const auto& each) { return std::string(each.param.what); });

/// A death at any moment of a lesson leaves her what she was told: once the fee is asked, it is paid; once the
/// result shows, the record, the day's study mission and the prize or the loss are saved, or none of them is.
TEST_P(Deaths, LeaveTheFeePaidAndTheOutcomeWholeOrNotBegun) {
    const auto [what, before, right, after] = GetParam();
    constexpr Kind KIND = Kind::SUMMARY;
    const LessonList lessons = LessonList::load(KIND).value();
    setClears(KIND, {before});
    // Holds the folders by pointer, so they stay where they are while the vector grows, and last
    // until the comparisons at the end.
    std::vector<std::unique_ptr<TempFolder>> deaths;
    const auto copyFolder = [&] {
        const std::string& copy = deaths.emplace_back(std::make_unique<TempFolder>())->path();
        for (const auto& entry : std::filesystem::directory_iterator(_folder.path())) {
            if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), copy / entry.path().filename());
        }
    };
    beginQuiz(KIND);
    const std::string paid = player().getFileData();
    // The first copy is made before any answer: the fee is paid and the outcome not begun. It is
    // the state that the later copies may still equal.
    copyFolder();
    // From here the save manager calls this at its steps, and each copy is what a death at that
    // moment would leave on disk.
    LocalDataManager::getInstance().stepTaken = copyFolder;
    _learner.score(right);
    // The function refers to local variables of this test, so it must be gone before they are, and
    // before kill can save anything more.
    LocalDataManager::getInstance().stepTaken = nullptr;
    ASSERT_EQ(page(), right > 0 ? Constant::LESSON_CLEAR : Constant::LESSON_FAIL);
    const std::string told = player().getFileData();
    EXPECT_EQ(player().getMissionRecord(MISSION_STUDY), 1);
    EXPECT_EQ(player().getQuest(QUEST_STUDY), after == lessons.master ? 1 : 0);
    kill();

    // One copy was made by hand, so fewer than two means that no step was reported while the
    // outcome was being saved.
    ASSERT_GE(deaths.size(), 2U) << "the outcome was not saved";
    const Saved started = savedIn(deaths.front()->path(), KIND);
    EXPECT_EQ(started.player, paid) << "the fee was not saved as it was taken";
    const Saved finished = savedIn(_folder.path(), KIND);
    EXPECT_EQ(finished.player, told);
    EXPECT_EQ(ProgressList(lessons.master, finished.lesson).getProgress(0), after);
    // Both files are compared as a pair. With Mastered, a copy holding 4 clears but a player
    // without the prize equals neither state and fails. Number 0 is the copy made before the first
    // answer.
    for (std::size_t death = 0; death < deaths.size(); ++death) {
        const Saved found = savedIn(deaths[death]->path(), KIND);
        EXPECT_TRUE(found == started || found == finished) << "after change " << death << ":\n"
                                                           << testing::PrintToString(found);
    }
}

TEST_F(LessonTest, CardsShowProgressAndOpenOneAfterAnother) {
    // Six clears still show as 100%, and one clear as 25%. The clear on the third lesson opens the
    // fourth, although the second has none, so the lockers remain on the fifth and sixth.
    setClears(Kind::PICTURE, {6, 0, 1});
    openList(Kind::PICTURE);
    EXPECT_TRUE(canTap("lesson4")) << "it opens at the furthest lesson";
    EXPECT_EQ(object("row").x, -780);
    EXPECT_EQ(textOf("lesson1.skillTxt") + textOf("lesson1.charmTxt") + textOf("lesson1.staminaTxt"), "100%+170-2");
    EXPECT_EQ(textOf("lesson3.skillTxt") + textOf("lesson3.charmTxt") + textOf("lesson3.staminaTxt"), "25%+330-3");
    for (int lesson = 0; lesson < 6; ++lesson)
        EXPECT_EQ(isShown("lesson" + std::to_string(lesson + 1) + ".lockerMC"), lesson > 3) << lesson;

    press("nextMc", 600ms);
    // The list opened at -780, yet the turn ends at -1556 and not at -1558: the target is the page
    // number times 778, not the old place plus a step.
    EXPECT_EQ(object("row").x, -2 * 778) << "a turn moves by the page step";
    EXPECT_FALSE(canTap("nextMc"));
    // The fifth lesson is locked, so pressing it must not bring up the popup.
    press("lesson5");
    EXPECT_FALSE(isShown("popup"));
}

TEST_F(LessonTest, ASwipeTurnsThePageAndOnlyATapChooses) {
    struct Gesture {
        double distance;
        int page;
        bool chooses;
    };
    setClears(Kind::STORY, {1});
    // The limits lie between 9 and 10 for what still counts as a tap, and between 149 and 150 for
    // what turns the page. Dragging to the right on the first page leaves it in place.
    for (const auto [distance, page, chooses] :
         {Gesture{-9, 0, true}, {-10, 0, false}, {-149, 0, false}, {-150, 1, false}, {60, 0, false}}) {
        openList(Kind::STORY);
        drag({700, 300}, {700 + distance, 300});
        wait(600ms);
        EXPECT_EQ(object("row").x, -778 * page) << distance;
        EXPECT_EQ(isShown("popup"), chooses) << distance;
        // Closed here so that it does not cover the list opened by the next gesture.
        if (chooses) press("popup.buttonClose");
    }
}

TEST_F(LessonTest, TooLittleStaminaLeadsToTheShopAndBackToTheSameList) {
    player().setStamina(1);
    // Goes by openList and not by enrol, which would fill the stamina and undo the shortage.
    openList(Kind::PUZZLE);
    press("lesson1");
    press("buttonBuy");
    EXPECT_EQ(page(), Constant::GUIDE_ENERGY);
    press("buttonClose");
    EXPECT_EQ(textOf("typeTxt"), "Puzzle :");

    // Exactly the fee: the lesson starts and leaves 0.
    player().setStamina(2);
    press("lesson1");
    press("popup.buttonOK");
    EXPECT_EQ(page(), Constant::VOCA_LEARN);
    EXPECT_EQ(player().stamina(), 0);
}

TEST_F(LessonTest, EverySentenceIsSpokenOnceInOrderHoweverOftenThePlayerPauses) {
    enrol(Kind::STORY);
    // No time passes after the press, so the pause falls before the first narration has begun. It
    // must then start once, on the resume, and not be lost or doubled.
    press("starter", 0ms);
    EXPECT_EQ(textOf("textTxt") + textOf("meanTxt"), _learner.content()[0].text + _learner.content()[0].mean);
    pauseFor(5s);
    EXPECT_THAT(_learner.narrations(), ElementsAre("+Story_k1")) << "what fell due starts with the resume";
    wait(300ms);
    pauseFor(20s);
    // Paused 300 ms into the sentence, the voice is held and resumed. A second + would mean that
    // it had begun again.
    EXPECT_THAT(_learner.narrations(), ElementsAre("|Story_k1", ">Story_k1"));

    // Gives the lesson 330 ms at a time between pauses, so that pauses fall at many points of the
    // sentences. At most 400 rounds allow 132 seconds of play; the loop ends early when the next
    // card shows its starter.
    for (int i = 0; i < 400 && !isShown("starter"); ++i) {
        pauseFor(700ms);
        wait(330ms);
    }
    ASSERT_TRUE(isShown("starter"));
    auto started = _learner.narrations();
    std::erase_if(started, [](const std::string& line) { return line[0] != '+'; });
    // The first of the 12 sentences was read from the record above, which leaves numbers 2 to 12,
    // each started once and in order.
    ASSERT_EQ(started.size(), 11U);
    for (std::size_t i = 0; i < started.size(); ++i) EXPECT_EQ(started[i], "+Story_k" + std::to_string(i + 2));
}

TEST_F(LessonTest, APauseHoldsTheClockAndAnAnsweredQuestionStaysSilent) {
    beginQuiz(Kind::PICTURE);
    wait(200ms);
    pauseFor(200s);
    // The pause of 200 seconds is longer than the whole clock, which has lost no more than the
    // moments played.
    EXPECT_EQ(seconds(), 99);
    EXPECT_NE(textOf("textTxt"), "") << "the first level shows the word";

    _learner.answer(false);
    EXPECT_FALSE(canTap("imageMc1") || canTap("imageMc2"));
    pauseFor(400ms);
    wait(100ms);
    // The wrong answer has taken the clock from 99 to 94, far more than the time played since. The
    // pause that follows costs nothing.
    EXPECT_EQ(seconds(), 94);
    // The stop is the only entry: pausing and resuming after an answer must not bring the voice
    // back.
    EXPECT_THAT(_learner.narrations(), ElementsAre(testing::StartsWith("-")));
    EXPECT_FALSE(canTap("imageMc1"));
}

TEST_F(LessonTest, WrongLettersUseUpTheClockAndThenNoCardIsTaken) {
    beginQuiz(Kind::PUZZLE);
    const ContentData& word = _learner.listen();
    wait(3s);
    EXPECT_THAT(_learner.narrations(), testing::Contains('+' + stem(word.voice))) << "the word is read again and again";
    for (int i = 0; i < 20; ++i)
        _learner.tapCard([&](const std::string& letter) { return letter != word.spell.front(); });
    wait(100ms);
    EXPECT_EQ(seconds(), 0);
    // A pause between the end of the clock and the fail page must not make the cards usable again
    // on the resume.
    pauseFor(400ms);
    EXPECT_FALSE(canTap("card0"));
    waitForPage(Constant::LESSON_FAIL, 600ms);
}

TEST_F(LessonTest, TheLongestPuzzleCanBeFinishedAtTheHardestLevel) {
    // One clear on each of the first two lessons keeps the third open, and seven clears raise it
    // to the last of the eight levels.
    setClears(Kind::PUZZLE, {1, 1, 7});
    beginQuiz(Kind::PUZZLE, 2);
    _learner.score(QUESTIONS);
    EXPECT_EQ(page(), Constant::LESSON_CLEAR);
}

TEST_F(LessonTest, TheClearPageKeepsItsMasteryAndItsButtonAboveTheBanner) {
    constexpr double BANNER_TOP = 560;
    open(Constant::LESSON_CLEAR, {{"id", 5}, {"master", 4}, {"skill", 2}, {"charm", 1500}}, 2200ms);
    for (const char* part : {"progressMc", "skillTxt", "okMc"}) {
        EXPECT_LE(object(part).stageBounds().bottom(), BANNER_TOP) << part;
    }
}

TEST_F(LessonTest, AnyCardOfTheRightLetterWillDoAndTheNextOneIsNeverBuried) {
    // The kit is tried on its own, directly on the stage, without a lesson around it.
    auto& answers = Stage::getInstance().add();
    answers.name = "answers";
    answers.setPosition({480, 200});
    auto& kit = answers.add<SpellKit>();
    int finished = 0;
    kit.finished.connect(kit, [&](bool) { ++finished; });
    kit.missed.connect(kit, [] { ADD_FAILURE() << "a right letter was refused"; });

    // Thirteen letters with many repeats: six a, four n, two b and one d. Tapping any card with
    // the due letter must be accepted, whichever copy it is.
    const std::vector<std::string> word{"b", "a", "n", "a", "n", "a", "b", "a", "n", "d", "a", "n", "a"};
    // The same kit is dealt again 20 times, to try different layouts. The count must equal the
    // number of the deal, so each word finishes exactly once.
    for (int deal = 1; deal <= 20; ++deal) {
        kit.initialize(word);
        for (const std::string& due : word) _learner.tapCard([&](const std::string& letter) { return letter == due; });
        EXPECT_EQ(finished, deal);
    }
}

TEST_F(LessonTest, MissingPicturesAndNarrationsDoNotStopALesson) {
    // Both folders now lead to an empty one, so no picture or narration can be found. The quiz
    // must still begin and judge an answer.
    Package::getInstance().redirect("image/", _package.path());
    Package::getInstance().redirect("mp3/", _package.path());
    beginQuiz(Kind::PICTURE);
    press("imageMc1");
    EXPECT_TRUE(isShown("viewOX"));
}

}  // namespace

GLIMMORA_TOUR_OF(Pupil<Tour>, Lessons) {
    start();
    // Takes the language after the one the game is shown in, (0 + 1) % 3 = 1 for example, so the
    // two always differ.
    player().setLessonLanguage(static_cast<Language>((static_cast<int>(language()) + 1) % 3));
    for (const Kind kind : {Kind::PICTURE, Kind::PUZZLE, Kind::SUMMARY, Kind::STORY}) {
        const std::string name = "lesson_" + getName(kind);
        // Four clears on the first lesson show a mastered card and open the second lesson, which
        // is the one entered below. The summary has no clears and is entered at its first lesson.
        setClears(kind, {kind == Kind::SUMMARY ? 0 : 4, 0, 0});
        openList(kind);
        stop(name + "_list");
        enrol(kind, kind == Kind::SUMMARY ? 0 : 1);
        stop(name + "_card");
        press("starter");
        if (hasTwoSteps(kind)) {
            for (std::size_t i = 0; i < 3; ++i) _learner.listen();
            wait(kind == Kind::STORY ? 4500ms : 2000ms);
            stop(name + "_listen");
            // The second card comes only after all the narrations of the first step, hence the
            // long limit.
            waitUntil([] { return isShown("starter"); }, 180s);
            wait(500ms);
            stop(name + "_second_card");
            // Throws away what was spoken in the first step, so that the answers below go by the
            // narrations of the quiz.
            _learner.narrations();
            press("starter");
        }
        // A right, a wrong and a right answer give the quiz view a mixed score. The wait lets the
        // verdict appear before the stop.
        for (const bool rightly : {true, false, true}) {
            _learner.answer(rightly);
            wait(600ms);
            if (kind == Kind::PICTURE) stop(name + (rightly ? "_right" : "_wrong"));
        }
        wait(1300ms);
        stop(name + "_quiz");
    }
    open(Constant::LESSON_CLEAR, {{"id", 5}, {"master", 4}, {"skill", 2}, {"charm", 1500}}, 2200ms);
    stop("lesson_clear");
    open(Constant::LESSON_FAIL, {}, 1500ms);
    stop("lesson_fail");
}

}  // namespace glimmora::lesson
