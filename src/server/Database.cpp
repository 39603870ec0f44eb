/*
 * Runs SQL on one SQLite connection and turns failures into exceptions. A query takes its
 * statement from the cache, binds the values in order and hands out a Rows that steps through the
 * result. When the Rows ends, the statement is reset and stays in the cache, so one run of a
 * statement must end before the same one starts again.
 */
#include "server/Database.h"

#include <sqlite3.h>

namespace glimmora::server {
namespace {

/// How long to wait for another program's lock, such as a second copy of the game.
constexpr int BUSY_TIMEOUT_MS = 2000;

// SQLITE_ROW and SQLITE_DONE are how a step succeeds. The message belongs to the connection's
// latest call, so check before making another.
void check(int status, sqlite3* connection) {
    if (status == SQLITE_NOTADB || status == SQLITE_CORRUPT) throw DamagedDatabase(sqlite3_errmsg(connection));
    if (status != SQLITE_OK && status != SQLITE_ROW && status != SQLITE_DONE) {
        throw DatabaseError(sqlite3_errmsg(connection));
    }
}

void check(int status, sqlite3_stmt* statement) {
    check(status, sqlite3_db_handle(statement));
}

}  // namespace

// Gives the statement back instead of finalizing it. The status is dropped because it would repeat
// an error that next() has already thrown.
void Rows::Reset::operator()(sqlite3_stmt* statement) const {
    sqlite3_reset(statement);
}

// Stop at false: another step would run the statement again from its start.
bool Rows::next() {
    const int status = sqlite3_step(_statement.get());
    check(status, _statement.get());
    return status == SQLITE_ROW;
}

std::int64_t Rows::wide(int column) const {
    return sqlite3_column_int64(_statement.get(), column);
}

// SQLite keeps just the low 32 bits of a larger value; use wide() for ids.
int Rows::whole(int column) const {
    return sqlite3_column_int(_statement.get(), column);
}

// The size is asked after the pointer, as SQLite advises. NULL gives a null pointer and size 0,
// hence an empty string.
std::string Rows::text(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(_statement.get(), column));
    return {bytes, bytes + sqlite3_column_bytes(_statement.get(), column)};
}

// Parameters count from 1, so the counter rises before its use.
void Rows::bind(std::int64_t value) {
    check(sqlite3_bind_int64(_statement.get(), ++_bound, value), _statement.get());
}

void Rows::bind(std::string_view value) {
    // An empty view may have no address, which SQLite would take for NULL.
    const char* bytes = value.empty() ? "" : value.data();
    // SQLITE_TRANSIENT has SQLite copy the bytes, as the view may end before the first step.
    check(sqlite3_bind_text64(_statement.get(), ++_bound, bytes, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
          _statement.get());
}

// SQLite refuses to close while statements remain. _statements is declared after _connection, so
// it is destroyed first.
void Database::Close::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Close::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file, Durability durability) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Even a failed open may yield a handle, which must be owned before check throws.
    _connection.reset(connection);
    check(status, connection);
    sqlite3_busy_timeout(connection, BUSY_TIMEOUT_MS);

    // Every request waits while a checkpoint syncs the disk, so checkpoints are kept rare.
    script(R"(PRAGMA journal_mode = WAL;
              PRAGMA wal_autocheckpoint = 8000;
              PRAGMA cache_size = -65536;
              PRAGMA foreign_keys = ON)");
    if (durability == Durability::POWER_LOSS) {
        script("PRAGMA synchronous = FULL");
    } else {
        // In WAL mode this syncs at checkpoints, not at each commit.
        script("PRAGMA synchronous = NORMAL");
    }
}

void Database::script(Sql sql) {
    check(sqlite3_exec(_connection.get(), sql.text, nullptr, nullptr, nullptr), _connection.get());
}

std::int64_t Database::lastRowId() const {
    return sqlite3_last_insert_rowid(_connection.get());
}

std::int64_t Database::steps() const {
    std::int64_t steps = 0;
    for (const auto& [text, statement] : _statements) {
        // The final 0 leaves the counters running.
        steps += sqlite3_stmt_status(statement.get(), SQLITE_STMTSTATUS_VM_STEP, 0);
    }
    return steps;
}

// data_version ignores this connection's own changes, so its rollbacks are added.
std::int64_t Database::generation() {
    return number("PRAGMA data_version") + _rollbacks;
}

// The key is the literal's address, not its text. A failed prepare leaves the slot empty, and the
// next call tries again.
sqlite3_stmt* Database::prepared(Sql sql) {
    auto& slot = _statements[sql.text];
    if (!slot) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v3(_connection.get(), sql.text, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr),
              _connection.get());
        slot.reset(statement);
    }
    return slot.get();
}

int Database::changedRows() const {
    return sqlite3_changes(_connection.get());
}

// ROLLBACK TO undoes the changes but keeps the savepoint, so RELEASE must follow. Of nested
// savepoints with this name, SQLite takes the innermost.
void Database::rollBack() {
    ++_rollbacks;
    // This fails, harmlessly, after the errors on which SQLite rolls back by itself.
    sqlite3_exec(_connection.get(), "ROLLBACK TO work; RELEASE work", nullptr, nullptr, nullptr);
}

}  // namespace glimmora::server
