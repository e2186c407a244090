// The server's state in SQLite. Statements are prepared once, and values reach them as bound parameters only.
// One connection serves one thread; the operator's commands open their own beside a running server's.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace kelmora::server {

// A statement's text. Only a constant converts to it, so no input can ever become part of one.
struct Sql {
    consteval Sql(const char* text) : text(text) {}

    const char* text;
};

using SqlValues = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

// Thrown by a statement that waited for another connection's lock and did not get it in time. Whatever the statement
// was part of changes nothing, since an open transaction rolls back.
class DatabaseBusy : public std::runtime_error {
public:
    DatabaseBusy() : std::runtime_error("the database is held by another connection") {}
};

// The result of a query, read one row at a time and by column name.
class Rows {
public:
    explicit Rows(SQLite::Statement& statement) : statement_(statement) {}
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;
    ~Rows();

    bool Next();
    int Int(const char* column) const;
    std::int64_t Long(const char* column) const;
    bool Flag(const char* column) const { return Int(column) != 0; }
    std::string Text(const char* column) const;

private:
    SQLite::Statement& statement_;
};

class Database {
public:
    // Opens the database in `folder`, making both when they are missing. With no folder it lives in memory.
    explicit Database(const std::filesystem::path& folder);
    ~Database();

    Rows Query(Sql sql, SqlValues values = {});
    bool HasRow(Sql sql, SqlValues values = {}) { return Query(sql, values).Next(); }
    // Returns the number of rows changed.
    int Run(Sql sql, SqlValues values = {});

    // A statement waits for another connection's lock until then at the latest, where it would otherwise wait a few
    // seconds of its own.
    void WaitForLocksUntil(std::chrono::steady_clock::time_point deadline);
    // From any thread: the statement that waits for a lock gives up at once, and throws DatabaseBusy.
    void StopWaitingForLocks();

private:
    friend class Transaction;

    SQLite::Statement& Prepare(Sql sql, SqlValues values);
    void CreateTables();
    static int WhileLocked(void* database, int attempts);

    std::unique_ptr<SQLite::Database> connection_;
    std::unordered_map<const char*, std::unique_ptr<SQLite::Statement>> prepared_;
    std::atomic<std::chrono::steady_clock::time_point> lockDeadline_;
};

// Holds the write lock from the start, and rolls back unless it is committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction();

    void Commit();

private:
    Database& database_;
    bool committed_ = false;
};

}  // namespace kelmora::server
