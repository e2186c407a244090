// Texts by key: everything the game keeps on the device. Reads come from memory. The changes of one frame reach the
// disk together and in order, without the frame waiting for them, so a process killed at any moment leaves the state
// of some completed frame.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/io/SaveFile.h"

namespace kelmora {

class StoreWriter;

class PreferenceStore : public Tracked {
public:
    // A store that lives in memory only.
    PreferenceStore();
    // Throws a std::runtime_error with a text for the player when another game is using the folder or the disk will
    // not let it be opened.
    explicit PreferenceStore(const std::filesystem::path& folder);
    ~PreferenceStore();

    // Empty for a key that was never set. The reference holds until that key is set again or the store is cleared.
    const std::string& Get(std::string_view key) const;
    bool Has(std::string_view key) const { return texts_.contains(key); }
    // In ascending order.
    std::vector<std::string> Keys() const;

    void Set(std::string_view key, std::string text);
    void Clear();

    // Hands the changes so far to the writer. A store that was made while an engine ran does so after every frame.
    void Commit();
    // Commits, and waits until everything is durable. False when the disk refused; the writer keeps trying.
    bool Flush();

    // Raised just before a flush: the moment to write what was put off.
    Event<> flushing;
    // A text for the player: the save was damaged and has been moved aside, or it cannot be written just now. Raised
    // from a commit, once for each trouble.
    Event<const std::string&> problem;

private:
    void ReportProblems();

    StoredTexts texts_;
    StoreChanges changes_;
    std::unique_ptr<StoreWriter> writer_;
    std::optional<std::filesystem::path> unreportedDamage_;
    bool writesFailing_ = false;
};

}  // namespace kelmora
