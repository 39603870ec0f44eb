#pragma once

#include <array>

#include "features/lesson/AnswerKits.h"
#include "features/lesson/Step.h"

namespace glimmora::lesson {

/// The timed part of every lesson: ten questions in random order, against the level's pass mark.
/// A derived class shows the questions and takes the answers.
class Quiz : public Step {
public:
    static constexpr int TOTAL = 10;

    /// Starts the clock and asks the first question.
    void start();
    void pause() override;
    void resume() override;

    /// Once: whether the lesson is won.
    Signal<bool> judged;

protected:
    Quiz(const Art& art, const Lesson& lesson, const StepHeading& heading);

    virtual void ask(const ContentData& question) = 0;

    /// So many of the lesson's other words or sentences, at random.
    std::vector<const ContentData*> drawDecoys(int count) const;
    /// Takes time off the clock for a mistake.
    void penalize();
    /// Ends the question.
    void answer(bool correct);

    /// Holds whatever the player answers with; it takes the pointer only while a question is open.
    Clip& _answers = child("answers");
    /// The question's own words, on the levels that give hints.
    TextField& _hint = text("textTxt");

private:
    const ContentData& question() const { return _lesson.content()[_order[_position]]; }
    void open();
    void setOpen(bool open);
    void goOn();
    void tick(const TimerMSEC::Time& time);
    void finish();

    StoryTimer& _clock = child<StoryTimer>("timerMc");
    ViewOX& _verdict = child<ViewOX>("viewOX");
    TimerMSEC& _timer = add<TimerMSEC>();
    std::vector<Clip*> _marks;
    /// The lesson's questions, in the order they are asked.
    std::vector<int> _order;
    int _position = 0;
    int _right = 0;
    bool _open = false;
    bool _over = false;
};

/// "Picture Description": hear a word or a sentence, and tap the one of two pictures that shows it.
class PictureQuiz final : public Quiz {
public:
    PictureQuiz(const Lesson& lesson, const StepHeading& heading);

private:
    void ask(const ContentData& question) override;
    void choose(int side);

    std::array<ImageLoader*, 2> _pictures{&child<ImageLoader>("answers.imageMc1"),
                                          &child<ImageLoader>("answers.imageMc2")};
    Clip& _check = child("check");
    int _rightSide = 0;
};

/// The puzzle and the summary: see a picture and its meaning, and answer with cards.
class CardQuiz final : public Quiz {
public:
    CardQuiz(const Lesson& lesson, const StepHeading& heading);

private:
    void ask(const ContentData& question) override;
    bool isSummary() const { return _lesson.kind() == Kind::SUMMARY; }

    ImageLoader& _picture = child<ImageLoader>("imageMc");
    TextField& _meaning = text("meanField");
    AbstractKit& _kit;
};

}  // namespace glimmora::lesson
