// The folder of pictures, sounds, tables and texts that the build bakes: "assets", beside the program's own folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kelmora::AssetFolder {

const std::filesystem::path& Root();

// The file of a resource, such as ("Data/SkillAssetData", ".json"). None when it is missing or, since resource paths
// also come from saves and from other players, when the path would leave the folder.
std::optional<std::filesystem::path> Find(std::string_view resource, std::string_view extension);
std::optional<std::string> ReadText(std::string_view resource, std::string_view extension);

}  // namespace kelmora::AssetFolder
