/*
 * Takes a lesson through the game's own controls and finds the right answers by listening. The
 * output from ears() records what is played into _heard; listen() matches a narration there to the
 * lesson's content by file stem, and answer() taps what fits it. The game must be launched with
 * ears() first, then come enrol(), which loads the lesson that the later steps read, and
 * beginQuiz().
 */
#include "harness/Learner.h"

#include <algorithm>

#include "support/RecordingOutput.h"

namespace glimmora::moves {

using lesson::ContentData;
using lesson::Kind;

std::string stem(const std::string& file) {
    return std::filesystem::path(file).stem();
}

std::unique_ptr<AudioOutput> Learner::ears() {
    return std::make_unique<RecordingOutput>(_heard);
}

void Learner::enrol(Kind kind, int id) {
    // Ids count from 0 and cards from 1: id 4 is lesson5.
    const std::string card = "lesson" + std::to_string(id + 1);
    for (int turn = 0; turn < 2 && !Playtest::canTap(card); ++turn) _game.press("prevMc", 600ms);
    _game.press(card);
    _game.press("popup.buttonOK");
    _lesson = lesson::Lesson::load(kind, id);
}

void Learner::beginQuiz() {
    if (hasTwoSteps(_lesson->kind())) {
        _game.press("starter");
        _game.waitForAny({"starter"});
    }
    // Forgets the narrations of the earlier step, which listen() would otherwise take for the
    // first question.
    _heard.clear();
    _game.press("starter", 0ms);
}

void Learner::answer(bool rightly) {
    const ContentData& question = listen();
    if (hasTwoSteps(_lesson->kind())) {
        const bool left = Playtest::isShown("imageMc1.holder." + stem(question.image));
        if (left == Playtest::isShown("imageMc2.holder." + stem(question.image))) {
            throw std::runtime_error("not exactly one picture shows " + question.text);
        }
        // Equal flags mean the left picture: it is right and wanted, or wrong and a wrong answer
        // is wanted.
        _game.tap(left == rightly ? "imageMc1" : "imageMc2");
    } else if (_lesson->kind() == Kind::SUMMARY) {
        tapCard([&](const std::string& words) { return (words == question.text) == rightly; });
    } else {
        for (const std::string& letter : question.spell) {
            Playtest::wait(400ms);
            tapCard([&](const std::string& words) { return words == letter; });
        }
    }
    // Otherwise the next listen() would find this question again.
    _heard.clear();
}

void Learner::score(int right) {
    // A puzzle is left unanswered after the right ones, so the long wait below has to cover its
    // remaining time.
    for (int i = 0; i < (_lesson->kind() == Kind::PUZZLE ? right : QUESTIONS); ++i) answer(i < right);
    _game.waitUntil([this] { return _game.page().starts_with("lesson_"); }, 110s, "the result");
}

std::vector<std::string> Learner::narrations() {
    auto heard = sounds();
    // A sign such as '+' stands at index 0, so a narration's name starts at index 1.
    std::erase_if(heard, [](const std::string& line) { return line.find("voca") != 1 && line.find("Story") != 1; });
    return heard;
}

const ContentData& Learner::listen() {
    const ContentData* spoken = nullptr;
    const auto hear = [&] {
        // There is no early exit, so the last narration heard wins. The pointer leads into _lesson
        // and is void once enrol() loads another.
        for (const std::string& line : narrations()) {
            for (const ContentData& data : _lesson->content()) {
                if (line == '+' + stem(data.voice)) spoken = &data;
            }
        }
        return spoken != nullptr;
    };
    _game.waitUntil(hear, 10s, "a narration");
    return *spoken;
}

void Learner::tapCard(const std::function<bool(const std::string&)>& wanted) {
    for (const auto& card : Playtest::object("answers").children().front()->children()) {
        const std::string path = "answers." + card->name;
        if (wanted(Playtest::textOf(path + ".exampleTxt")) && Playtest::canTap(path)) return _game.tap(path);
    }
    throw std::runtime_error("no such card can be tapped");
}

}  // namespace glimmora::moves
