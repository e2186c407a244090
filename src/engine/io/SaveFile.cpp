#include "engine/io/SaveFile.h"

#include <array>
#include <string_view>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

namespace kelmora {
namespace {

constexpr std::string_view kFileName = "save.db";
constexpr std::string_view kLockName = "save.lock";
// The log goes first: left behind by a crash, it would be played into the new, empty save.
constexpr std::array<std::string_view, 3> kFileSuffixes{"-wal", "-shm", ""};

// Anything else (a full disk, a missing permission) is no fault of the save, which must then stay where it is.
bool MeansDamage(const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
}

void FoldLogIntoFileOnClose(SQLite::Database& database, bool fold) {
    sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, fold ? 0 : 1, nullptr);
}

StoredTexts ReadAll(SQLite::Database& database) {
    StoredTexts texts;
    SQLite::Statement rows(database, "SELECT key, value FROM preferences");
    while (rows.executeStep()) {
        texts.emplace(rows.getColumn(0).getString(), std::make_shared<std::string>(rows.getColumn(1).getString()));
    }
    return texts;
}

}  // namespace

void StoreChanges::Append(StoreChanges later) {
    if (!later.clearFirst) {
        later.clearFirst = clearFirst;
        later.texts.merge(texts);  // where both have a key, the later text stays
    }
    *this = std::move(later);
}

SaveFile::SaveFile(const std::filesystem::path& folder) : file_(folder / kFileName) {
    bool inUse = false;
    try {
        CreatePrivateFolder(folder);
        inUse = !lock_.emplace(folder / kLockName).TryLock();
        if (!inUse && !TryOpen()) {
            MoveAside();
            if (!TryOpen()) throw std::runtime_error("a new save cannot be read back");
        }
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("无法打开存档 {}（{}）", file_.string(), error.what()));
    }
    if (inUse) throw std::runtime_error(fmt::format("游戏已在运行：存档目录 {} 正被另一个游戏使用", folder.string()));
}

SaveFile::~SaveFile() = default;

bool SaveFile::TryOpen() {
    // SQLite gives its side files the permissions of this one.
    PrivateFile{file_};  // NOLINT(bugprone-unused-raii): made private and closed again at once, as meant
    try {
        auto database = std::make_unique<SQLite::Database>(file_.string(), SQLite::OPEN_READWRITE);
        FoldLogIntoFileOnClose(*database, false);  // a damaged file is kept exactly as it was found
        if (database->execAndGet("PRAGMA quick_check(1)").getString() != "ok") return false;

        // Wiping freed pages, as Debian's build does, makes a large commit five times slower.
        database->exec(
            "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA secure_delete = OFF;"
            "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value BLOB NOT NULL)");
        content_ = ReadAll(*database);
        FoldLogIntoFileOnClose(*database, true);
        database_ = std::move(database);
        return true;
    } catch (const SQLite::Exception& error) {
        if (MeansDamage(error)) return false;
        throw;
    }
}

void SaveFile::MoveAside() {
    std::string target;
    int number = 0;
    do {
        target = fmt::format("{}.damaged-{}", file_.string(), ++number);
    } while (std::filesystem::exists(target));

    for (const std::string_view suffix : kFileSuffixes) {
        const std::string source = file_.string().append(suffix);
        if (std::filesystem::exists(source)) std::filesystem::rename(source, target + std::string(suffix));
    }
    movedAsideTo_ = target;
}

void SaveFile::Write(const StoreChanges& changes) {
    SQLite::Transaction transaction(*database_);
    if (changes.clearFirst) database_->exec("DELETE FROM preferences");

    SQLite::Statement put(*database_, "INSERT OR REPLACE INTO preferences VALUES (?, ?)");
    for (const auto& [key, text] : changes.texts) {
        put.bindNoCopy(1, key);
        put.bindNoCopy(2, text->data(), static_cast<int>(text->size()));
        put.exec();
        put.reset();
    }
    transaction.commit();
}

}  // namespace kelmora
