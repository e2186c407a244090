// The preference store on disk: one SQLite table of texts by key, changed only in whole transactions.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/io/Files.h"

namespace SQLite {
class Database;
}

namespace kelmora {

// A text is shared between the frame that reads it and the thread that writes it, and is never changed in place.
using StoredTexts = std::map<std::string, std::shared_ptr<const std::string>, std::less<>>;

struct StoreChanges {
    bool clearFirst = false;
    StoredTexts texts;

    bool IsEmpty() const { return !clearFirst && texts.empty(); }
    // Makes this the outcome of these changes followed by the later ones.
    void Append(StoreChanges later);
};

class SaveFile {
public:
    // Throws, with a text for the player, when another game has the folder or the disk will not let the save be
    // opened. A save that is damaged is moved aside and an empty one is begun.
    explicit SaveFile(const std::filesystem::path& folder);
    ~SaveFile();

    // What the file held when it was opened.
    StoredTexts TakeContent() { return std::move(content_); }
    const std::optional<std::filesystem::path>& MovedAsideTo() const { return movedAsideTo_; }

    // All of the changes are durable when this returns, and none when it throws.
    void Write(const StoreChanges& changes);

private:
    bool TryOpen();
    void MoveAside();

    std::filesystem::path file_;
    std::optional<PrivateFile> lock_;
    std::unique_ptr<SQLite::Database> database_;
    StoredTexts content_;
    std::optional<std::filesystem::path> movedAsideTo_;
};

}  // namespace kelmora
