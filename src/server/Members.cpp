/*
 * Keeps players, friendships, invitations and weekly battle results in the database, with no copy
 * of its own in memory. A member starts in `create`, which stores a hash of her code;
 * `withMemberCode` hashes a code that comes in the same way to find her, and the id it gives is
 * what the other methods take. Two members become friends in steps: `invite` leaves one invitation
 * row, and `accept` takes it away through `deny` and writes the friendship. Refusals and unknown
 * members come back as false, nothing or empty values.
 */
#include "server/Members.h"

#include "net/CloudBattleConstant.h"
#include "server/Database.h"

#include <fmt/format.h>
#include <openssl/rand.h>
#include <openssl/sha.h>
#include <array>

namespace glimmora::server {
namespace {

// In hexadecimal a code is twice as long as its bytes: 40 characters for a member code, 20 for a
// public one.
constexpr std::size_t MEMBER_CODE_BYTES = 20;
constexpr std::size_t PUBLIC_CODE_BYTES = 10;

template <std::size_t SIZE>
std::string toHex(const std::array<unsigned char, SIZE>& bytes) {
    // The padding to two digits keeps different bytes apart: 1 and 16 give "0110", but without it
    // "110", the same as 17 and 0.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

template <std::size_t SIZE>
std::string randomCode() {
    std::array<unsigned char, SIZE> bytes{};
    // RAND_bytes returns 1 only on success. Going on after a failure could give several members
    // the same code.
    if (RAND_bytes(bytes.data(), SIZE) != 1) {
        throw std::runtime_error("the system gives no secure random numbers");
    }
    return toHex(bytes);
}

/// Member codes are long and random, so a plain hash keeps a stolen database from giving them up.
std::string hashOf(std::string_view code) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(code.data()), code.size(), digest.data());
    return toHex(digest);
}

// An empty result becomes nothing; the column may be read only after `next` has found a row.
std::optional<MemberId> firstId(Rows rows) {
    return rows.next() ? std::optional(rows.wide(0)) : std::nullopt;
}

/// Reads the columns `public_code, name, look, charm`.
Profile readProfile(const Rows& rows) {
    return {rows.text(0), rows.text(1), rows.text(2), rows.whole(3)};
}

/// Reads the columns `score, wins, losses`, starting at `first`.
BattleRecord readRecord(const Rows& rows, int first) {
    return {rows.whole(first), rows.whole(first + 1), rows.whole(first + 2)};
}

}  // namespace

std::optional<std::string> Members::create(std::string_view name, std::string_view client) {
    // Made before the transaction, so that whichever statement succeeds stores the hash of the
    // very code that is returned.
    const std::string code = randomCode<MEMBER_CODE_BYTES>();
    bool created = false;
    _database.transaction([&] {
        // The table's own constraint decides, so of two racing requests exactly one gets the name.
        created = _database.change(
            R"(INSERT INTO members (name, code_hash, public_code, look, unclaimed_by) VALUES (?, ?, ?, ?, ?)
               ON CONFLICT (name) DO NOTHING)",
            name, hashOf(code), randomCode<PUBLIC_CODE_BYTES>(), CloudBattleConstant::DEFAULT_ITEMS, client);
        // Leaves only the lambda, so the transaction still comes to its regular end.
        if (created) return;
        // The first comparison, blind to case as the column is, finds the one row by the name's index; the
        // second asks for the same spelling.
        created = _database.change(R"(UPDATE members SET code_hash = ?1
                                      WHERE name = ?2 AND name = ?2 COLLATE BINARY AND unclaimed_by = ?3)",
                                   hashOf(code), name, client);
    });
    return created ? std::optional(code) : std::nullopt;
}

// In SQL no comparison with NULL is true, so from here on the update in `create` can't match this
// member for any client, not even for "".
void Members::claim(MemberId member) {
    _database.change("UPDATE members SET unclaimed_by = NULL WHERE id = ?", member);
}

// The second column is 1 once `claim` has set `unclaimed_by` to NULL.
std::optional<Holder> Members::withMemberCode(std::string_view code) {
    Rows rows = _database.query("SELECT id, unclaimed_by IS NULL FROM members WHERE code_hash = ?", hashOf(code));
    return rows.next() ? std::optional(Holder{rows.wide(0), rows.whole(1) != 0}) : std::nullopt;
}

std::optional<MemberId> Members::withPublicCode(std::string_view code) {
    return firstId(_database.query("SELECT id FROM members WHERE public_code = ?", code));
}

std::optional<MemberId> Members::withName(std::string_view name) {
    return firstId(_database.query("SELECT id FROM members WHERE name = ?", name));
}

// An unknown member gives an empty profile, not an error.
Profile Members::profile(MemberId member) {
    Rows rows = _database.query("SELECT public_code, name, look, charm FROM members WHERE id = ?", member);
    return rows.next() ? readProfile(rows) : Profile{};
}

void Members::setAppearance(MemberId member, int charm, std::string_view look) {
    _database.change("UPDATE members SET charm = ?, look = ? WHERE id = ?", charm, look, member);
}

BattleRecord Members::battleRecord(MemberId member, int week) {
    Rows rows = _database.query("SELECT score, wins, losses FROM battles WHERE member = ? AND week = ?", member, week);
    return rows.next() ? readRecord(rows, 0) : BattleRecord{};
}

// The new score replaces the old one, while wins and losses add up. `?4` is 1 for a win and 0 for
// a loss: a loss on a record of 2 wins and 1 loss adds 0 and 1 - 0, which makes it 2 and 2.
void Members::addBattle(MemberId member, int week, int newScore, bool won) {
    _database.change(R"(INSERT INTO battles (member, week, score, wins, losses) VALUES (?1, ?2, ?3, ?4, 1 - ?4)
                        ON CONFLICT DO UPDATE SET score = ?3, wins = wins + ?4, losses = losses + 1 - ?4)",
                     member, week, newScore, won ? 1 : 0);
}

// A friendship is stored as two rows, one for each side, so one direction is enough to ask for. An
// invitation is a single row and has to be looked for both ways.
Relation Members::relation(MemberId one, MemberId other) {
    if (_database.query("SELECT 1 FROM friends WHERE member = ? AND friend = ?", one, other).next()) {
        return Relation::FRIENDS;
    }
    Rows invitation = _database.query(
        "SELECT 1 FROM invitations WHERE (receiver = ?1 AND sender = ?2) OR (receiver = ?2 AND sender = ?1)", one,
        other);
    return invitation.next() ? Relation::INVITED : Relation::STRANGERS;
}

// The week is tested in the join and not in WHERE, which would drop the friends without a battle
// in that week. They rank as if with score 0, and equal scores go by name.
std::vector<Friend> Members::friendsOf(MemberId member, int week) {
    Rows rows = _database.query(R"(SELECT public_code, name, look, charm, score, wins, losses
                                   FROM friends JOIN members ON id = friend
                                   LEFT JOIN battles ON battles.member = friend AND week = ?2
                                   WHERE friends.member = ?1
                                   ORDER BY ifnull(score, 0) DESC, name)",
                                member, week);
    std::vector<Friend> friends;
    while (rows.next()) {
        friends.push_back({readProfile(rows), readRecord(rows, 4)});
    }
    return friends;
}

// Invitations beyond the limit stay stored and move up as earlier ones are answered.
std::vector<Profile> Members::invitationsTo(MemberId member) {
    Rows rows = _database.query(R"(SELECT public_code, name, look, charm
                                   FROM invitations JOIN members ON members.id = sender
                                   WHERE receiver = ? ORDER BY invitations.id LIMIT ?)",
                                member, CloudBattleConstant::LIMIT_FRIENDS);
    std::vector<Profile> senders;
    while (rows.next()) {
        senders.push_back(readProfile(rows));
    }
    return senders;
}

// The insert comes last, so it runs only when the checks before it hold. An invitation in the
// other direction also refuses this one; that one has to be accepted instead. The receiver's room
// is checked only in `accept`.
bool Members::invite(MemberId sender, MemberId receiver) {
    return sender != receiver && relation(sender, receiver) == Relation::STRANGERS && hasRoomForFriend(sender) &&
           _database.change("INSERT INTO invitations (receiver, sender) VALUES (?, ?)", receiver, sender);
}

bool Members::accept(MemberId receiver, MemberId sender) {
    // Both sides are counted again, as either may have found friends since the invitation. A
    // refusal here leaves the invitation in place.
    if (!hasRoomForFriend(receiver) || !hasRoomForFriend(sender)) {
        return false;
    }
    bool invited = false;
    _database.transaction([&] {
        // Deleting the invitation also proves that there was one; without it no friendship is
        // written. The transaction keeps the two changes together, so a failed insert doesn't use
        // up the invitation.
        invited = deny(receiver, sender);
        if (invited) {
            _database.change("INSERT INTO friends (member, friend) VALUES (?1, ?2), (?2, ?1)", receiver, sender);
        }
    });
    return invited;
}

bool Members::deny(MemberId receiver, MemberId sender) {
    return _database.change("DELETE FROM invitations WHERE receiver = ? AND sender = ?", receiver, sender);
}

// Tells whether one more fits: a member with one friend fewer than the limit still has room, one
// at the limit has none.
bool Members::hasRoomForFriend(MemberId member) {
    return _database.number("SELECT count(*) FROM friends WHERE member = ?", member) <
           CloudBattleConstant::LIMIT_FRIENDS;
}

}  // namespace glimmora::server
