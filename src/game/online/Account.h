// Logging in to the game server, and where a login leads.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/StorePlatform.h"
#include "game/foundation/HttpUtil.h"
#include "game/foundation/UserInfo.h"

namespace kelmora::Account {

// Areas are numbered from 1; the last is the newest.
inline constexpr int kAreaCount = 31;

std::string GetAreaName(int area);

// Posts `record` to `path`. A reply that holds no usable account is a failure; a good one is given this device's id.
void PostLogin(Component& owner, std::string_view path, const UserInfo& record, std::function<void(UserInfo)> loggedIn,
               HttpUtil::Fail failed);

// Logs in as the stored account, under `profile` when the player has just signed in to the store platform. Without an
// area the server chooses.
void DoLogin(Component& owner, const std::optional<PlatformProfile>& profile, std::optional<int> area,
             std::function<void(UserInfo)> loggedIn, HttpUtil::Fail failed);

// Makes `reply` the current account, and names the scene that comes next.
std::string_view ToNext(const UserInfo& reply);

// The scene that the player has to pass through before the home view, if there is one.
std::optional<std::string_view> PendingScene();

}  // namespace kelmora::Account
