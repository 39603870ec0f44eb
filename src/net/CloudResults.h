#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/CloudFriendData.h"

// What the game server's replies are read into.

namespace glimmora {

enum class NameStatus { FREE, TAKEN };

/// The answer to a registration.
struct ResultJoin {
    /// Somebody else has the name; no member was made.
    bool taken = false;
    /// The new member code.
    std::string code;

    bool operator==(const ResultJoin&) const = default;
};

/// One line of a `Ranking`.
struct RankRow {
    int rank = 0;
    std::string name;
    int score = 0;
    /// The player's own row.
    bool mine = false;

    bool operator==(const RankRow&) const = default;
};

/// The follower ranking, or one week's ranking of the ordering game.
struct Ranking {
    /// The player's place; 0 or less when she has none.
    int rank = 0;
    int score = 0;
    /// Ordering game: the week of this ranking; 0 when there is no such week.
    int inning = 0;
    /// Ordering game: seconds until the ranking closes.
    int clearTime = 0;
    /// In the order to show them.
    std::vector<RankRow> rows;

    bool operator==(const Ranking&) const = default;
};

/// The player's own week of friend battles.
struct ResultGameData {
    int score = 0;
    int win = 0;
    int lose = 0;
    int charm = 0;
    /// The look that the server holds.
    std::string data;
    /// How many invitations are waiting.
    int invited = 0;

    bool operator==(const ResultGameData&) const = default;
};

/// The friends' week.
struct ResultGameRank {
    /// Seconds until this week's friend battle closes.
    int coolTime = 0;
    /// Highest score first; nothing when the server gave no list.
    std::optional<std::vector<CloudFriendData>> list;

    bool operator==(const ResultGameRank&) const = default;
};

/// The answer to a search for a member by her name.
struct ResultSearchFriend {
    enum Status { FOUND, NO_SUCH_MEMBER, ALREADY_FRIENDS, ALREADY_INVITED };
    Status status = NO_SUCH_MEMBER;
    /// Code, name and look of the member that was FOUND.
    CloudFriendData member;

    bool operator==(const ResultSearchFriend&) const = default;
};

}  // namespace glimmora
