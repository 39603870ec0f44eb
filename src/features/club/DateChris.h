#pragma once

#include <vector>

#include "features/club/AbstractDate.h"

namespace glimmora::club {

/// Chris names a topic and shows two pictures; the player guesses which he likes. Nothing hints at it.
class DateChris final : public AbstractDate {
public:
    static constexpr int TOTAL_QUESTION = 10;

    DateChris();

    /// The game as it first shows.
    static std::unique_ptr<Clip> sketch();

private:
    bool isLastRound() const override { return _round + 1 == TOTAL_QUESTION; }

    struct Question {
        int topic;
        bool likesLeft;
        /// Which of the topic's two pictures is on the left: 0 or 1.
        int leftPicture;
    };

    /// Its balloons come in one by one, growing.
    static void hideBalloons(Clip& game);

    void greet();
    void drawQuestions();
    void ask();
    void showPictures();
    void wirePicture(Clip& balloon);
    void check(bool pickedLeft);

    static void raise(Clip& balloon, Duration time, Duration delay = {});
    static void bounce(Clip& balloon, Duration delay = {});

    Clip& _ready = child("readyMC");
    Clip& _speech = child("balloon_chris");
    Clip& _pictures = child("picturesMC");
    Clip& _left = _pictures.child("balloon_left");
    Clip& _right = _pictures.child("balloon_right");
    std::vector<Question> _questions;
    int _round = 0;
};

}  // namespace glimmora::club
