#pragma once

#include "features/club/AbstractClub.h"
#include "features/club/ClubData.h"
#include "ui/Gauge.h"

namespace glimmora::club {

/// What the three date games share: the man, his heart gauge, and the clip that shows what an answer was worth.
class AbstractDate : public AbstractClub {
public:
    /// The art of the game with `man`.
    static Art artOf(Man man);

protected:
    /// How the gauge moves one way.
    struct Swing {
        Duration time;
        const char* sound;
    };

    AbstractDate(Man man, Swing rise, Swing fall);

    /// Whether the answer being judged is the game's last, won or not.
    virtual bool isLastRound() const = 0;

    int loveLevel() const { return player().getClubLevel(_man); }
    bool isWon() const { return _hearts.isFull(); }
    void setMood(std::string_view mood) { _figure.gotoAndStop(mood); }

    /// The game's next step. It takes the place of one that is still waiting.
    void next(Duration delay, Action step);

    /// Books an answer and lets the man react. The result clip plays at once, or after fading in. Once the
    /// game is decided, the screen that tells its outcome is drawn ahead.
    void judge(bool right, Duration fadeTime = {});
    /// Brings the gauge up to date with the answers booked.
    void moveGauge();
    /// Leaves for the success or the failure screen.
    void report();

    /// For the ready animation and the countdown: shows the clip and plays it from its second frame.
    static void run(Clip& cue);
    static void putAway(Clip& cue);

    Clip& _figure = child("manMC");
    /// Sends "complete" when it has played.
    Clip& _result = child("resultMC");

private:
    Man _man;
    Swing _rise;
    Swing _fall;
    ClubData::Hearts _hearts;
    Gauge& _gauge = child<Gauge>("gaugeMC");
    Timer _step;
};

}  // namespace glimmora::club
