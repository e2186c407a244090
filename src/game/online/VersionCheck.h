// Asks the server whether there is a newer version of the game.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/model/AppInfo.h"

namespace kelmora::VersionCheck {

// The fields of a name such as "1.2.10", without trailing zeros, so that versions compare as these lists do. None for
// a name that is no version.
std::optional<std::vector<int>> GetVersion(std::string_view name);

// Does nothing when the last check was answered a few minutes ago.
void Run(Component& owner, std::function<void(const AppInfo& newer)> offerUpdate);

}  // namespace kelmora::VersionCheck
