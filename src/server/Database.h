#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace glimmora::server {

/// What SQLite reported. It never holds the values of a statement, so it is safe to log.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The file is no database, or a corrupt one.
class DamagedDatabase : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

/// The text of a statement. Only a literal converts to it, so no input can ever become SQL.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}
    const char* text;
};

/// One run of a prepared statement, read row by row.
class Rows {
public:
    /// Moves to the next row; false after the last.
    bool next();

    std::int64_t wide(int column) const;
    int whole(int column) const;
    std::string text(int column) const;

private:
    friend class Database;
    struct Reset {
        void operator()(sqlite3_stmt* statement) const;
    };

    explicit Rows(sqlite3_stmt* statement) : _statement(statement) {}
    void bind(std::int64_t value);
    void bind(std::string_view value);

    std::unique_ptr<sqlite3_stmt, Reset> _statement;
    int _bound = 0;
};

/// What a committed change is sure to survive.
enum class Durability {
    CRASH,       ///< the death of the process; commits do not wait for the disk
    POWER_LOSS,  ///< a power cut too; every commit waits for the disk
};

/// One connection to an SQLite file, which prepares each statement once. For one thread at a time.
class Database {
public:
    /// Opens the file, making it if it is missing. Throws DatabaseError, as every operation does.
    Database(const std::filesystem::path& file, Durability durability);

    /// Starts a statement with `values` as its parameters.
    template <typename... Values>
    [[nodiscard]] Rows query(Sql sql, const Values&... values) {
        Rows rows(prepared(sql));
        (rows.bind(values), ...);
        return rows;
    }

    /// The first column of the first row; 0 if there is no row.
    template <typename... Values>
    std::int64_t number(Sql sql, const Values&... values) {
        Rows rows = query(sql, values...);
        return rows.next() ? rows.wide(0) : 0;
    }

    /// Runs an INSERT, UPDATE or DELETE and tells whether it changed any row.
    template <typename... Values>
    bool change(Sql sql, const Values&... values) {
        query(sql, values...).next();
        return changedRows() > 0;
    }

    /// Runs several statements that have no parameters.
    void script(Sql sql);

    /// Keeps all that `work` changes or, if it throws, none of it. Transactions may nest.
    void transaction(std::invocable auto&& work) {
        change("SAVEPOINT work");
        try {
            work();
            change("RELEASE work");
        } catch (...) {
            rollBack();
            throw;
        }
    }

    /// The steps that this connection's statements have taken so far. They grow with the rows read, and with the
    /// table for a statement that scans it.
    std::int64_t steps() const;

    /// The id of the row inserted last.
    std::int64_t lastRowId() const;

    /// A number that changes whenever rows may differ from what this connection last wrote: after
    /// a rollback, or when another program has written to the file. Caches compare it.
    std::int64_t generation();

private:
    struct Close {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* prepared(Sql sql);
    int changedRows() const;
    void rollBack();

    std::unique_ptr<sqlite3, Close> _connection;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Close>> _statements;
    std::int64_t _rollbacks = 0;
};

}  // namespace glimmora::server
