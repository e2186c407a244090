// Whole files in the player's data folder. What is made here is for the user's eyes only, as it holds tokens.
// Failures are thrown as std::system_error.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kelmora {

// The engine service that names the folder.
struct DataFolder {
    std::filesystem::path path;
};

// None when there is no such file.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

// Creates or replaces the file in one step: a crash leaves the old content or the new.
void WritePrivateFile(const std::filesystem::path& file, std::string_view content);

// With its parents. A folder that is already there keeps its permissions.
void CreatePrivateFolder(const std::filesystem::path& folder);

// An open file, made private and empty if it was missing, and closed with this object.
class PrivateFile {
public:
    explicit PrivateFile(std::filesystem::path file);
    PrivateFile(const PrivateFile&) = delete;
    PrivateFile& operator=(const PrivateFile&) = delete;
    ~PrivateFile();

    // False when another holds the lock. The system lifts it when its holder ends, however that happens.
    bool TryLock();
    // Returns once the content is on the disk.
    void Overwrite(std::string_view content);

private:
    std::filesystem::path file_;
    int descriptor_;
};

}  // namespace kelmora
