#pragma once

#include "harness/Learner.h"

/// How the test player gets through the games, at the pace of a practised human. Each starts on the game's
/// page and ends when that is left. Where she is not `trying`, she lets the clock run out.
namespace glimmora::play {

void playPriceGame(Playtest& game, bool trying);
void playSeek(Playtest& game, bool trying);
void playCleaning(Playtest& game, bool trying);
void playFlyGame(Playtest& game, bool trying);
/// One round, after collecting last week's prize if there is one.
void playOrdering(Playtest& game, bool trying);

/// Enters whether or not her outfit stands a chance: it costs nothing.
void playContest(Playtest& game, bool trying);
/// Challenges whoever may be challenged, or else leaves.
void visitFriendHub(Playtest& game);
/// From the rules of a contest or a friend battle to its end.
void playMatch(Playtest& game, bool trying);

/// From the guide's scene: the first lesson of today's kind that she has not mastered.
void study(Playtest& game, moves::Learner& learner, bool trying);

/// With the man she knows least.
void goOnADate(Playtest& game);

/// Takes the invitation at the stake that she is sure to win, or else at the lowest.
void acceptBattle(Playtest& game);
/// Plays on for as long as she cannot lose.
void playBattle(Playtest& game);

}  // namespace glimmora::play
