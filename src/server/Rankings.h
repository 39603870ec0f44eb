#pragma once

#include "server/Members.h"

#include <map>

namespace glimmora::server {

/// A ranking: FOLLOWER_BOARD, or the number of a week for that week's ordering game.
using Board = std::int64_t;
inline constexpr Board FOLLOWER_BOARD = -1;

/// A member's place on a board; rank 0 means that the member has no score there.
struct Standing {
    int rank = 0;
    int score = 0;
};

/// One row of the top of a board.
struct Leader {
    MemberId member = 0;
    std::string name;
    int score = 0;
};

/// The follower ranking and the weekly rankings of the ordering game. No two members share a
/// rank: of equal scores, the one reached first stays ahead.
class Rankings {
public:
    static constexpr int LEADERS = 100;

    explicit Rankings(Database& database) : _database(database) {}

    void setScore(Board board, MemberId member, int score);
    /// As setScore, unless the member already has a better one.
    void offerScore(Board board, MemberId member, int score);

    Standing standing(Board board, MemberId member);
    /// The first LEADERS members, in order.
    std::vector<Leader> leaders(Board board);

private:
    struct Entry {
        int score = 0;
        std::int64_t id = 0;

        /// Whether this entry ranks ahead of the other.
        bool operator<(const Entry& other) const { return score != other.score ? score > other.score : id < other.id; }
    };

    std::optional<Entry> entryOf(Board board, MemberId member);
    std::vector<Entry>& ladder(Board board);

    Database& _database;
    /// Each board's entries in order. SQLite can only find a rank by counting the rows ahead,
    /// which is too slow on a large board; here it is a binary search.
    std::map<Board, std::vector<Entry>> _ladders;
    std::int64_t _generation = 0;
};

}  // namespace glimmora::server
