// The rules of the role list, which a returning account passes through before the home view: which roles it shows, what
// choosing one does with the device's data, and the restore of a cloud save. The scene "Roles" shows them.
//
// A role's cloud save replaces the local data only when it was made on another device: what this device made itself
// is never older than what it still holds.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/UtilStore.h"
#include "game/model/MyHero.h"
#include "game/model/UserBattleArray.h"

namespace kelmora::RoleChoice {

using RoleList = std::vector<std::shared_ptr<UserBattleArray>>;

// The current account's role first, as this device has it when its roster has a leader, then the other roles in the
// server's order.
RoleList ListRoles(const RoleList& linked, const UserInfo& me, const MyHero& roster);

// The account record in a save; none when it lacks one or it cannot be read.
std::optional<UserInfo> SavedAccount(const StoreMap& save);

// Whether the device still holds data of that account.
bool HasLocalData(int userId);

// Whether a save of the current account should replace the local data: it was made on another device.
bool IsFromElsewhere(const std::optional<UserInfo>& saved, const UserInfo& me);

// Makes `account` the current one and writes its entries of `save` back as they were stored, all in this frame, so in
// one transaction. Only the account's own keys and "agreeFlag" are taken, and nothing of the same account that was
// still waiting to be saved is written afterwards. Keys that the save lacks keep their local values.
void ResetData(const StoreMap& save, const UserInfo& account);

// Makes `account` the current one and lets it into the home view with the data that the device holds.
void EnterWithLocalData(const UserInfo& account);

}  // namespace kelmora::RoleChoice
