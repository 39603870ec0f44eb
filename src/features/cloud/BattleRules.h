#pragma once

#include "features/superstar/ScoreBoards.h"
#include "features/superstar/SuperItemTable.h"
#include "net/CloudFriendData.h"

namespace glimmora::cloud {

/// The city whose contest rules a battle follows at this level, from 0 (Tokyo) to 4 (New York).
int cityOfLevel(int level);

/// The charm of an outfit without its skin, and that of the set it completes.
int outfitCharm(const AvatarInfo& outfit);

/// Draws an opponent's scores for one battle. Nobody's walk is replayed: it comes from the city's range.
/// A friend's costume score grows out of her outfit, the computer rival's out of the range.
superstar::Contestant drawOpponent(const CloudFriendData& opponent, const superstar::SuperItemData& contest);

}  // namespace glimmora::cloud
