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

    /// The screens that may follow the one shown. The opening popups are left to their own frames: they grow in, and
    /// drawn ahead they would grow from another raster than the one those frames draw.
    Foresight _foresight{*this};

    /// Starts the match with its rules.
    void showTutorial();
    /// Has to `show` a `CostumeRound`.
    virtual void showCostume(int walkingScore) = 0;

private:
    void showWalking();

    Clip& _screen = child("screen");
    int _city = 0;
    const SuperItemData* _contest = nullptr;
};

}  // namespace glimmora::superstar
