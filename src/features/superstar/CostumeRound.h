#pragma once

#include <memory>

#include "features/superstar/FlashFX.h"
#include "features/superstar/ScoreBoards.h"
#include "ui/AvatarStage.h"

namespace glimmora::superstar {

/// The second half of a match, up to its verdict. The avatar is dressed item by item while a board adds
/// up her outfit; then the opponent comes on, the scores are compared, and the loser turns grey.
/// What a win or a loss means is for the derived stage.
class CostumeRound : public View {
public:
    /// The round as it first shows, but for the opponent, who comes on later.
    static std::unique_ptr<Clip> sketch();

protected:
    /// How long the loser stands there, grey, before the closing popup.
    static constexpr auto VERDICT_PAUSE = 1s;

    /// `figure` is the opponent, standing around her origin as an avatar does. `title` heads the comparison.
    CostumeRound(std::string title, int walkingScore, Contestant opponent, std::unique_ptr<DisplayObject> figure);

    virtual void decided(bool win) = 0;
    /// How the round ends, known from its start, long before the scores tell it.
    bool wins() const { return _mine.beats(_opponent); }

    /// She comes on from the wings once the board has gone, a good while later, and her entrance lights her podium.
    /// Until then `likeness`, a copy of her placed where all of it is in view, and the round as it will be lit are
    /// drawn ahead now and then, before what was drawn for them may be let go.
    void foreseeEntrance(std::unique_ptr<DisplayObject> likeness);

    /// These two bring on a closing popup, a child drawn around its origin, and trade the music for a jingle.
    static void presentWin(DisplayObject& popup);
    static void presentLoss(DisplayObject& popup);

private:
    /// Undressed, but for her skin and the hair that every player starts with.
    static void undress(AvatarStage& avatar, bool animate);

    void flashAll();
    void bringBoard();
    void dress(int step, int sum);
    void countTotal(int sum);
    void dismissBoard();
    void bringOpponent();
    void compare();
    void decide();

    std::string _title;
    Contestant _mine;
    Contestant _opponent;
    AvatarStage& _avatar = child("containerMC").add<AvatarStage>();
    DisplayObject& _figure;
    ScorePanel& _board = child<ScorePanel>("board");
    FlashFX& _flash = child<FlashFX>("flashMC");
    std::unique_ptr<DisplayObject> _likeness;
    Timer _entranceAhead;
    /// The popup that compares the scores, without its figures, drawn ahead once she is on.
    std::unique_ptr<Clip> _comparison;
};

/// Puts a popup in the middle of the screen and lets it grow to its size.
void openCentred(DisplayObject& popup, Duration time = 0.3s);

/// Starts a popup's `fanfareLeft` and `fanfareRight`, once it has had time to open.
void startFanfares(Clip& popup);

}  // namespace glimmora::superstar
