/*
 * Brings a database of any known version up to the newest one and returns its founding time. The
 * scripts build on each other: a new database runs all three in order, an older one only those
 * after its own version. Each script ends by setting user_version, from which the next start tells
 * what is still to be done. A new version therefore needs its own script, a higher VERSION and a
 * place in every branch that upgrades.
 */
#include "server/Schema.h"

#include "server/Database.h"

namespace glimmora::server {
namespace {

// Must equal the user_version that the last script sets, or a database prepared by one start would
// be refused at the next.
constexpr int VERSION = 3;

// The tables as version 1 had them. Databases of that version already hold them and never run this
// script again, so a change made here alone would reach new databases but not existing ones.
// Changes belong in a later script.
constexpr Sql TABLES = R"(
    CREATE TABLE server (founded INTEGER NOT NULL);

    CREATE TABLE members (
        id INTEGER PRIMARY KEY,
        name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        code_hash TEXT NOT NULL UNIQUE,
        public_code TEXT NOT NULL UNIQUE,
        charm INTEGER NOT NULL DEFAULT 0,
        look TEXT NOT NULL
    );

    -- Board -1 counts followers; board N is the ordering game of week N.
    -- The id grows with every new score, so among equal scores the earlier has the lower id.
    CREATE TABLE scores (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        member INTEGER NOT NULL REFERENCES members ON DELETE CASCADE,
        board INTEGER NOT NULL,
        score INTEGER NOT NULL,
        UNIQUE (member, board)
    );
    CREATE INDEX scores_in_order ON scores (board, score DESC, id, member);

    CREATE TABLE battles (
        member INTEGER NOT NULL REFERENCES members ON DELETE CASCADE,
        week INTEGER NOT NULL,
        score INTEGER NOT NULL,
        wins INTEGER NOT NULL,
        losses INTEGER NOT NULL,
        PRIMARY KEY (member, week)
    ) WITHOUT ROWID;

    -- A friendship is two rows, one for each side.
    CREATE TABLE friends (
        member INTEGER NOT NULL REFERENCES members ON DELETE CASCADE,
        friend INTEGER NOT NULL REFERENCES members ON DELETE CASCADE,
        PRIMARY KEY (member, friend)
    ) WITHOUT ROWID;

    CREATE TABLE invitations (
        id INTEGER PRIMARY KEY,
        receiver INTEGER NOT NULL REFERENCES members ON DELETE CASCADE,
        sender INTEGER NOT NULL REFERENCES members ON DELETE CASCADE,
        UNIQUE (receiver, sender)
    );

    -- Days count from 1970-01-01 UTC.
    CREATE TABLE claims (
        day INTEGER NOT NULL,
        user TEXT NOT NULL,
        advert TEXT NOT NULL,
        PRIMARY KEY (day, user, advert)
    ) WITHOUT ROWID;

    PRAGMA user_version = 1;
)";

/// What version 2 adds, to a new database as to one of version 1.
constexpr Sql VERSION_2 = R"(
    -- A member whose registration may not have reached her device, and the address that asked for it
    -- ("" for the game's own player). The row goes with the member's first request.
    CREATE TABLE unclaimed (
        member INTEGER PRIMARY KEY REFERENCES members ON DELETE CASCADE,
        client TEXT NOT NULL
    );

    -- The last battle result that each member sent in a week, which version 3 drops: every result counts.
    CREATE TABLE last_results (
        member INTEGER NOT NULL REFERENCES members ON DELETE CASCADE,
        week INTEGER NOT NULL,
        opponent TEXT NOT NULL,
        score INTEGER NOT NULL,
        won INTEGER NOT NULL,
        PRIMARY KEY (member, week)
    ) WITHOUT ROWID;

    -- The last advert that each user was granted, until she is heard from again: a device that died before it
    -- kept the answer, and asks again, is answered as it was the first time. Days count as in claims.
    CREATE TABLE open_claims (
        user TEXT PRIMARY KEY,
        day INTEGER NOT NULL,
        advert TEXT NOT NULL
    ) WITHOUT ROWID;

    PRAGMA user_version = 2;
)";

/// What version 3 changes, in a new database as in one of an earlier version.
constexpr Sql VERSION_3 = R"(
    -- A member whose registration may not have reached her device holds the address that asked for it ("" for
    -- the game's own player) until her first request. It lies on her own row, so that finding the asker by her
    -- code also tells whether she is heard from for the first time.
    ALTER TABLE members ADD COLUMN unclaimed_by TEXT;
    UPDATE members SET unclaimed_by = (SELECT client FROM unclaimed WHERE member = members.id)
        WHERE id IN (SELECT member FROM unclaimed);
    DROP TABLE unclaimed;
    DROP TABLE IF EXISTS last_results;

    -- A member's invitations in the order they came, read a page at a time however many she has.
    CREATE INDEX IF NOT EXISTS invitations_in_order ON invitations (receiver, id);

    PRAGMA user_version = 3;
)";

}  // namespace

std::chrono::sys_seconds prepareSchema(Database& database, std::chrono::sys_seconds now) {
    // SQLite gives 0 for a database whose user_version was never set, which is how a new file is
    // told from an older one.
    const auto version = database.number("PRAGMA user_version");
    if (version == 0) {
        // The scripts, the version numbers they set and the founding row share one transaction, so
        // that no version is committed without its tables.
        database.transaction([&] {
            database.script(TABLES);
            database.script(VERSION_2);
            // Needs the unclaimed table from version 2, whose rows it copies into members before
            // dropping the table. A new database has no rows to copy.
            database.script(VERSION_3);
            // The founding time is kept as seconds since 1970. The upgrades below leave this row
            // alone, so it stays the same through all versions.
            database.change("INSERT INTO server (founded) VALUES (?)", now.time_since_epoch().count());
        });
    } else if (version == 1) {
        // Every member of an older database has been in use for all that the server can tell.
        database.transaction([&] {
            // The unclaimed table starts empty here, so version 3 finds nothing to copy and leaves
            // unclaimed_by NULL for every existing member.
            database.script(VERSION_2);
            database.script(VERSION_3);
        });
    } else if (version == 2) {
        // Here unclaimed may hold rows, and their addresses move into unclaimed_by.
        database.transaction([&] { database.script(VERSION_3); });
    } else if (version != VERSION) {
        // A version of 4, for example, matches no branch. Nothing has been written to the file by
        // then.
        throw DatabaseError("the database was written by another version of the server");
    }
    return std::chrono::sys_seconds(std::chrono::seconds(database.number("SELECT founded FROM server")));
}

}  // namespace glimmora::server
