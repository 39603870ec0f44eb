#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glimmora::server {

class Database;

using MemberId = std::int64_t;

/// What other players may know of a member.
struct Profile {
    std::string publicCode;
    std::string name;
    std::string look;
    int charm = 0;
};

/// A member's friend battles of one week.
struct BattleRecord {
    int score = 0;
    int wins = 0;
    int losses = 0;
};

/// One row of the friend ranking.
struct Friend {
    Profile profile;
    BattleRecord record;
};

enum class Relation { STRANGERS, INVITED, FRIENDS };

/// A member found by her member code.
struct Holder {
    MemberId id = 0;
    /// Whether she has been heard from, so that her name is hers alone.
    bool claimed = false;
};

/// The registered players with their friendships, invitations and weekly battles.
///
/// A member has two codes. The member code is the credential: only its hash is kept, so it is handed out
/// once, or again as a new code while nobody can have used it. The public code is how other players name
/// the member, and opens nothing.
class Members {
public:
    explicit Members(Database& database) : _database(database) {}

    /// Registers the name for `client` and gives its member code; nothing if the name is taken.
    ///
    /// A name that the same client registered with the same spelling, for a member that has made no
    /// request since, is registered to it again under a new code: its device may have died before it kept
    /// the first one, which then opens nothing. `client` is "" for the game's own player.
    std::optional<std::string> create(std::string_view name, std::string_view client);
    /// The member has been heard from, so her name is hers alone from now on.
    void claim(MemberId member);

    std::optional<Holder> withMemberCode(std::string_view code);
    std::optional<MemberId> withPublicCode(std::string_view code);
    /// Letter case does not matter.
    std::optional<MemberId> withName(std::string_view name);

    Profile profile(MemberId member);
    void setAppearance(MemberId member, int charm, std::string_view look);

    BattleRecord battleRecord(MemberId member, int week);
    /// Counts a result of the week, every time: two battles may well end alike. Whether a result has come
    /// already is for the game to tell, from the record before it.
    void addBattle(MemberId member, int week, int newScore, bool won);

    /// INVITED stands for an unanswered invitation in either direction.
    Relation relation(MemberId one, MemberId other);
    /// The member's friends, the highest score of the week first.
    std::vector<Friend> friendsOf(MemberId member, int week);
    /// Who has invited the member: the earliest, up to as many as one may have friends.
    std::vector<Profile> invitationsTo(MemberId member);

    /// These three tell whether they were carried out; a refusal changes nothing.
    bool invite(MemberId sender, MemberId receiver);
    bool accept(MemberId receiver, MemberId sender);
    bool deny(MemberId receiver, MemberId sender);

private:
    bool hasRoomForFriend(MemberId member);

    Database& _database;
};

}  // namespace glimmora::server
