#include "game/online/RoleChoice.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/PreferenceStore.h"
#include "game/foundation/UtilScramble.h"

namespace kelmora::RoleChoice {
namespace {

std::shared_ptr<UserBattleArray> OwnRow(const UserInfo& me, const HeroInfo& leader, const MyHero& roster) {
    auto row = std::make_shared<UserBattleArray>();
    row->userId = me.id;
    row->username = me.username;
    // The server learns the name only when the leader is made; until then the device knows better.
    row->nickName = me.nickName.empty() ? leader.name : me.nickName;
    row->avatar = ToJson(leader.avatar);
    row->level = leader.level;
    row->power = roster.GetBattleArrayPower();
    row->state = UserBattleArray::kSeasonRunning;
    row->area = me.area;
    return row;
}

std::string OwnPrefix(int userId) {
    return fmt::format("{}:", userId);
}

}  // namespace

RoleList ListRoles(const RoleList& linked, const UserInfo& me, const MyHero& roster) {
    RoleList rows;
    const auto isMine = [&me](const auto& role) { return role && role->userId == me.id; };
    if (const auto leader = roster.Leader()) {
        rows.push_back(OwnRow(me, *leader, roster));
    } else if (const auto own = std::ranges::find_if(linked, isMine); own != linked.end()) {
        rows.push_back(*own);
    }
    std::ranges::copy_if(linked, std::back_inserter(rows),
                         [&isMine](const auto& role) { return role && !isMine(role); });
    return rows;
}

std::optional<UserInfo> SavedAccount(const StoreMap& save) {
    const auto entry = save.find(std::string(StoreKey::kUserInfo));
    if (entry == save.end()) return std::nullopt;

    const std::optional<std::string> json = Util::Decode(entry->second);
    std::optional<UserInfo> account = json ? TryFromJson<UserInfo>(*json) : std::nullopt;
    if (!account || account->id == 0) {
        Log::Warn("The account record of a cloud save cannot be read");
        return std::nullopt;
    }
    return account;
}

bool HasLocalData(int userId) {
    const auto& store = Engine::Current().Service<PreferenceStore>();
    return store.Has(OwnPrefix(userId).append(StoreKey::kUserGameData));
}

bool IsFromElsewhere(const std::optional<UserInfo>& saved, const UserInfo& me) {
    return saved && saved->deviceId != me.deviceId;
}

void ResetData(const StoreMap& save, const UserInfo& account) {
    // What the old manager still had to save would land on top of the save when it is of the same account. Another
    // account's goes under that account's own keys as the current one changes.
    if (account.id == Util::GetUserId()) Util::DropPendingSaves();
    Util::SetStore(StoreKey::kUserInfo, account, StoreScope::Global);

    const std::string own = OwnPrefix(account.id);
    const std::string keyList = own + std::string(StoreKey::kUserGameData);
    for (const auto& [key, text] : save) {
        // The key list grows again as the entries are written, and keeps the local keys that the save lacks.
        if (key == StoreKey::kUserInfo || key == keyList) continue;
        if (key.starts_with(own) || key == StoreKey::kAgreeFlag) {
            Util::RestoreStoreEntry(key, text);
        } else {
            Log::Warn("A cloud save holds {}, which is not its account's, and it is left out", key);
        }
    }
    Util::SetStore(StoreKey::kLogoutFlag, false);
}

void EnterWithLocalData(const UserInfo& account) {
    Util::SetStore(StoreKey::kUserInfo, account, StoreScope::Global);
    Util::SetStore(StoreKey::kLogoutFlag, false);
}

}  // namespace kelmora::RoleChoice
