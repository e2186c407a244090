#include "game/online/Account.h"

#include <fmt/format.h>

#include "game/foundation/Util.h"
#include "game/model/StageNames.h"

namespace kelmora::Account {

std::string GetAreaName(int area) {
    const size_t map = std::min<size_t>((area - 1) / kStagesPerMap, kStageNames.size() - 1);
    return fmt::format("{}{}区", kStageNames[map], (area - 1) % kStagesPerMap + 1);
}

void PostLogin(Component& owner, std::string_view path, const UserInfo& record, std::function<void(UserInfo)> loggedIn,
               HttpUtil::Fail failed) {
    const auto accept = [loggedIn = std::move(loggedIn), failed, deviceId = record.deviceId](UserInfo reply) {
        if (reply.id == 0 || reply.token.empty()) return failed({});
        reply.deviceId = deviceId.empty() ? Util::RandomID() : deviceId;
        loggedIn(std::move(reply));
    };
    HttpUtil::Post<UserInfo>(owner, path, record, accept, failed);
}

void DoLogin(Component& owner, const std::optional<PlatformProfile>& profile, std::optional<int> area,
             std::function<void(UserInfo)> loggedIn, HttpUtil::Fail failed) {
    UserInfo record = Util::GetUserInfo();
    if (profile) {
        record.openId = profile->openId;
        record.platform = "Pavilo";
        record.nickName = profile->name;
    }
    const std::string path = "/user/login?code=&area=" + (area ? std::to_string(*area) : "");
    PostLogin(owner, path, record, std::move(loggedIn), std::move(failed));
}

std::string_view ToNext(const UserInfo& reply) {
    Util::SetStore(StoreKey::kUserInfo, reply, StoreScope::Global);
    Util::SetStore(StoreKey::kLogoutFlag, reply.existFlag);
    // The server has just ended the old token's session. Should the game be killed before the new token reached the
    // disk, its next login would be taken for another device's, and the player sent to the list of roles.
    Util::FlushStore();
    return PendingScene().value_or("Home");
}

std::optional<std::string_view> PendingScene() {
    if (Util::GetFlag(StoreKey::kLogoutFlag)) return "Roles";
    // The flag is only ever set, so one that is there but cannot be read still says that the leader was made.
    const std::optional<bool> guided = Util::GetStore<bool>(StoreKey::kGuideFlag);
    if (guided ? !*guided : !Util::IsStored(StoreKey::kGuideFlag)) return "Guide";
    return std::nullopt;
}

}  // namespace kelmora::Account
