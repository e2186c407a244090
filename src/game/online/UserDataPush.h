// The settings view's push of the whole save to the game server, which a VIP account may make once in five minutes.
// The cloud save does not depend on it.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "game/foundation/HttpUtil.h"
#include "game/foundation/Outcome.h"

namespace kelmora::UserDataPush {

inline constexpr std::int64_t kLeastSecondsBetween = 300;
inline constexpr std::string_view kTimeKey = "syncUserDataTime";

// Refuses a plain account, and a push within five minutes of the last one that went through. Otherwise posts the store
// map on `owner`, and calls `pushed` or `failed`; only a success starts the five minutes anew.
Outcome<void> SyncData(Component& owner, std::function<void()> pushed, HttpUtil::Fail failed);

}  // namespace kelmora::UserDataPush
