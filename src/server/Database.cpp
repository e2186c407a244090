/*
 * Runs the server's SQL over one SQLite connection. Query binds values to a cached statement and
 * hands it out as Rows, which steps it and resets it at the end of its life; Run does the same for
 * statements without rows, and Transaction is built on Run. Until WaitForLocksUntil installs its
 * own handler, a locked statement waits for the fixed time given at opening.
 */
#include "server/Database.h"

#include <fstream>
#include <stdexcept>
#include <thread>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/core/Log.h"
#include "server/Schema.h"

namespace kelmora::server {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "server.db";
constexpr int kLockWaitMilliseconds = 5000;
// How often a statement that waits for a lock tries again.
constexpr auto kLockRetryPeriod = std::chrono::milliseconds(5);

// The file holds the players' saves, so it is private to its owner; SQLite gives its journals the same rights.
std::string MakeFile(const fs::path& folder) {
    if (folder.empty()) return ":memory:";
    const fs::path file = folder / kFileName;
    // The rights are set while the file is still empty, before SQLite opens it. It has to exist by
    // then, as OPEN_READWRITE alone creates none.
    if (!fs::exists(file)) {
        fs::create_directories(folder);
        std::ofstream(file, std::ios::app).close();
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    }
    return file.string();
}

}  // namespace

Rows::~Rows() {
    // Without the reset the cached statement would stay in the middle of its run, and the next
    // bind to it would fail. For the same reason two Rows of one statement must not live at once.
    statement_.tryReset();
}

bool Rows::Next() {
    try {
        return statement_.executeStep();
    } catch (const SQLite::Exception& fault) {
        // An extended code keeps its primary code in the low byte: SQLITE_BUSY_SNAPSHOT, 517,
        // gives 5, which is SQLITE_BUSY.
        if ((fault.getErrorCode() & 0xff) == SQLITE_BUSY) throw DatabaseBusy();
        throw;
    }
}

int Rows::Int(const char* column) const {
    return statement_.getColumn(column).getInt();
}

std::int64_t Rows::Long(const char* column) const {
    return statement_.getColumn(column).getInt64();
}

std::string Rows::Text(const char* column) const {
    return statement_.getColumn(column).getString();
}

Database::Database(const fs::path& folder)
    : connection_(std::make_unique<SQLite::Database>(MakeFile(folder), SQLite::OPEN_READWRITE, kLockWaitMilliseconds)) {
    // A full sync, because a reply promises that what it acknowledges is on the disk.
    connection_->exec(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA secure_delete = OFF; PRAGMA foreign_keys = ON");
    CreateTables();
}

Database::~Database() = default;

void Database::CreateTables() {
    Transaction transaction(*this);
    const int version = connection_->execAndGet("PRAGMA user_version").getInt();
    if (version == kSchemaVersion) return;
    if (version != 0) throw std::runtime_error("the server's data was written by a newer version");

    connection_->exec(kSchema);
    // Written in the same transaction as the tables, so a failure halfway leaves version 0 and the
    // next start begins afresh.
    connection_->exec(fmt::format("PRAGMA user_version = {}", kSchemaVersion));
    transaction.Commit();
}

SQLite::Statement& Database::Prepare(Sql sql, SqlValues values) {
    auto& statement = prepared_[sql.text];
    if (!statement) statement = std::make_unique<SQLite::Statement>(*connection_, sql.text);

    int position = 1;
    for (const auto& value : values) {
        if (const auto* number = std::get_if<std::int64_t>(&value)) {
            statement->bind(position++, *number);
        } else {
            statement->bind(position++, std::string(std::get<std::string_view>(value)));
        }
    }
    return *statement;
}

Rows Database::Query(Sql sql, SqlValues values) {
    return Rows(Prepare(sql, values));
}

int Database::Run(Sql sql, SqlValues values) {
    Query(sql, values).Next();
    // Counts the last INSERT, UPDATE or DELETE, so after BEGIN or COMMIT the number belongs to an
    // earlier statement.
    return connection_->getChanges();
}

void Database::WaitForLocksUntil(std::chrono::steady_clock::time_point deadline) {
    lockDeadline_ = deadline;
    sqlite3_busy_handler(connection_->getHandle(), &Database::WhileLocked, this);
}

void Database::StopWaitingForLocks() {
    lockDeadline_ = std::chrono::steady_clock::time_point::min();
}

int Database::WhileLocked(void* database, int attempts) {
    const auto deadline = static_cast<Database*>(database)->lockDeadline_.load();
    const auto now = std::chrono::steady_clock::now();
    // Checked before the subtraction, which would overflow for the time_point::min() that
    // StopWaitingForLocks sets. Zero makes SQLite give the statement up as busy.
    if (deadline <= now) return 0;
    const auto left = deadline - now;
    if (attempts == 0) Log::Debug("server: waiting for a lock of the database, which another connection holds");
    std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(left, kLockRetryPeriod));
    return 1;
}

Transaction::Transaction(Database& database) : database_(database) {
    database_.Run("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    // tryExec reports an error without throwing, as this may run while an exception unwinds.
    if (!committed_) database_.connection_->tryExec("ROLLBACK");
}

void Transaction::Commit() {
    database_.Run("COMMIT");
    // Stays false when COMMIT throws, so the destructor rolls back.
    committed_ = true;
}

}  // namespace kelmora::server
