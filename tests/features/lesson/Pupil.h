#pragma once

#include <algorithm>

#include "features/lesson/Lesson.h"
#include "harness/GameTest.h"
#include "support/RecordingOutput.h"
#include "util/LocalDataManager.h"
#include "util/Numbers.h"

namespace glimmora::lesson {

/// Takes lessons as a player does: by what she hears and sees. `Fixture` is GameTest or Tour.
template <class Fixture>
class Pupil : public Fixture {
protected:
    static constexpr int QUESTIONS = 10;

    std::unique_ptr<AudioOutput> makeAudioOutput() override { return std::make_unique<RecordingOutput>(_heard); }

    static void setClears(Kind kind, const std::vector<int>& clears) {
        LocalDataManager::getInstance().write(getName(kind), "progress=" + joinInts(clears));
    }
    static int clears(Kind kind, int lesson = 0) {
        return ProgressList::load(kind, LessonList::load(kind).value()).getProgress(lesson);
    }

    void openList(Kind kind) {
        this->open(kind == Kind::STORY ? Constant::STORY_LIST : Constant::VOCA_LIST, {{"id", static_cast<int>(kind)}});
    }

    /// Pays for a lesson on its list and comes to its first card.
    void enrol(Kind kind, int lesson = 0) {
        this->player().fullStamina();
        openList(kind);
        for (int i = 0; i < 2 && !this->canTap(cardOf(lesson)); ++i) this->press("prevMc", 600ms);
        this->press(cardOf(lesson));
        this->press("popup.buttonOK");
        _lesson = Lesson::load(kind, lesson);
    }

    /// Goes through everything that comes before the first question.
    void beginQuiz(Kind kind, int lesson = 0) {
        enrol(kind, lesson);
        if (hasTwoSteps(kind)) {
            this->press("starter");
            this->waitUntil([this] { return this->isShown("starter"); }, 180s, "the quiz's card");
        }
        _heard.clear();
        this->press("starter", 0ms);
    }

    /// What has happened to narrations since the last call, as RecordingOutput writes it.
    std::vector<std::string> narrations() {
        auto heard = std::exchange(_heard, {});
        std::erase_if(heard, [](const std::string& line) { return line.find("voca") != 1 && line.find("Story") != 1; });
        return heard;
    }

    /// Waits for the next narration, and gives the word or sentence that it speaks.
    const ContentData& listen() {
        const ContentData* spoken = nullptr;
        const auto hear = [&] {
            const auto heard = narrations();
            for (const ContentData& data : _lesson->content()) {
                if (std::ranges::count(heard, '+' + stem(data.voice)) > 0) spoken = &data;
            }
            return spoken != nullptr;
        };
        this->waitUntil(hear, 10s, "a narration");
        return *spoken;
    }

    /// Answers the question that is spoken next. A puzzle is always spelled rightly.
    void answer(bool rightly) {
        const ContentData& question = listen();
        if (hasTwoSteps(_lesson->kind())) {
            const bool left = this->isShown("imageMc1.holder." + stem(question.image));
            ASSERT_NE(left, this->isShown("imageMc2.holder." + stem(question.image)));
            this->tap(left == rightly ? "imageMc1" : "imageMc2");
        } else if (_lesson->kind() == Kind::SUMMARY) {
            tapCard([&](const std::string& words) { return (words == question.text) == rightly; });
        } else {
            for (const std::string& letter : question.spell) {
                this->wait(400ms);
                tapCard([&](const std::string& words) { return words == letter; });
            }
        }
        _heard.clear();
    }

    /// Taps the last card that can be reached and has such words.
    void tapCard(const std::function<bool(const std::string&)>& wanted) {
        for (const auto& card : this->object("answers").children().front()->children()) {
            const std::string path = "answers." + card->name;
            if (wanted(this->textOf(path + ".exampleTxt")) && this->canTap(path)) return this->tap(path);
        }
        throw std::runtime_error("no such card can be tapped");
    }

    /// Answers so many questions rightly and the rest wrongly or, in a puzzle, not at all; then awaits the result.
    void score(int right) {
        for (int i = 0; i < (_lesson->kind() == Kind::PUZZLE ? right : QUESTIONS); ++i) answer(i < right);
        this->waitUntil([this] { return this->page().starts_with("lesson_"); }, 110s, "the result");
    }

    /// The whole seconds on the clock.
    int seconds() {
        const auto digit = [this](const char* path) { return this->template objectAs<Clip>(path).currentFrame() - 1; };
        return digit("timerMc.mc0") * 10 + digit("timerMc.mc1");
    }

    static std::string stem(const std::string& file) { return std::filesystem::path(file).stem(); }
    static std::string cardOf(int lesson) { return "lesson" + std::to_string(lesson + 1); }

    std::optional<Lesson> _lesson;
    std::vector<std::string> _heard;
};

}  // namespace glimmora::lesson
