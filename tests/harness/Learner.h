#pragma once

#include "features/lesson/Lesson.h"
#include "harness/Playtest.h"

namespace glimmora::moves {

/// In every quiz.
inline constexpr int QUESTIONS = 10;

/// The name by which a picture is shown and a narration is heard.
std::string stem(const std::string& file);

/// Takes a lesson as a player does: by what she hears and sees.
class Learner {
public:
    explicit Learner(Playtest& game) : _game(game) {}

    /// The audio output that the game must be launched with.
    std::unique_ptr<AudioOutput> ears();

    /// On the list of that kind, pays for a lesson and comes to its first card.
    void enrol(lesson::Kind kind, int id);
    /// From there, goes through everything that comes before the first question.
    void beginQuiz();
    /// Answers the question that is spoken next. A puzzle is always spelled rightly.
    void answer(bool rightly);
    /// Answers so many questions rightly and the rest wrongly or, in a puzzle, not at all; then awaits the result.
    void score(int right);

    const std::vector<lesson::ContentData>& content() const { return _lesson->content(); }
    /// What has been played since the last call, as RecordingOutput writes it.
    std::vector<std::string> sounds() { return std::exchange(_heard, {}); }
    /// The narrations among those.
    std::vector<std::string> narrations();
    /// Waits for the next narration, and gives the word or sentence that it speaks.
    const lesson::ContentData& listen();
    /// Taps the last card that can be reached and has such words.
    void tapCard(const std::function<bool(const std::string&)>& wanted);

private:
    Playtest& _game;
    std::optional<lesson::Lesson> _lesson;
    std::vector<std::string> _heard;
};

}  // namespace glimmora::moves
