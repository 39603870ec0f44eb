#pragma once

#include "features/superstar/SuperItemTable.h"
#include "ui/AbstractPage.h"
#include "ui/Foresight.h"

namespace glimmora::superstar {

/// A page on which a match is played: the rules, the walking round, then the derived page's costume round.
class MatchPage : public AbstractPage {
protected:
    MatchPage() : AbstractPage("superstar/page") {}

    /// Settles where the match is played. When the table lacks that city it gives false, tells the player,
    /// and then leaves for `exitPage`.
    bool enterCity(int city, const char* exitPage);
    int city() const { return _city; }
    const SuperItemData& contest() const { return *_contest; }

    /// Replaces the page's screen, and forgets the sketches of what might have followed the last one.
    template <class Screen, class... Args>
    Screen& show(Args&&... args) {
        _screen.removeChildren();
        Screen& screen = _screen.add<Screen>(std::forward<Args>(args)...);
        _foresight.forget();
        return screen;
    }

    /// The screens that may follow the one shown.
    Foresight _foresight{*this};

    /// Starts the match with its rules.
    void showTutorial();
    /// The intro, the rules and the walking round, from the screen before the intro on: a player who knows them taps
    /// through in moments. The popups are drawn as they stand once they have grown in.
    void foreseeOpening();
    /// Has to `show` a `CostumeRound`.
    virtual void showCostume(int walkingScore) = 0;

private:
    void showWalking();

    /// Unlike `_foresight`, it outlives the screens it was made on, up to the walking round.
    Foresight _opening{*this};
    Clip& _screen = child("screen");
    int _city = 0;
    const SuperItemData* _contest = nullptr;
};

}  // namespace glimmora::superstar
