/*
 * Turns resource names into files under one root, which is worked out once, and reads them whole.
 */
#include "engine/core/AssetFolder.h"

#include <fstream>
#include <sstream>

namespace kelmora::AssetFolder {

const std::filesystem::path& Root() {
    // A program at /opt/game/bin/kelmora gets /opt/game/assets, whatever the working folder is.
    static const auto root = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
    return root;
}

std::optional<std::filesystem::path> Find(std::string_view resource, std::string_view extension) {
    // Joining an absolute path would discard the root, and a zero byte would end the name early
    // for the system, losing the extension.
    if (resource.starts_with('/') || resource.find("..") != resource.npos || resource.find('\0') != resource.npos) {
        return std::nullopt;
    }
    std::filesystem::path file = Root() / std::string(resource).append(extension);
    // With an error code, a failed lookup counts as missing and does not throw.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(file, ignored)) return std::nullopt;
    return file;
}

std::optional<std::string> ReadText(std::string_view resource, std::string_view extension) {
    const auto file = Find(resource, extension);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << std::ifstream(*file, std::ios::binary).rdbuf();
    return std::move(text).str();
}

}  // namespace kelmora::AssetFolder
