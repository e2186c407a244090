/*
 * Turns an open id or a session token into a role and hands out the tokens that later requests
 * carry. Login either finds or creates a role under the hash of the open id, or switches to
 * another role of the caller's account. Both paths open a transaction and end in Admit, which
 * replaces the role's token, commits and dismisses the role from the chat. Only the hashes of open
 * ids and tokens are written to the roles. The remaining handlers change a role's name and avatar
 * and store a save that a VIP role uploads by hand.
 */
#include "server/Accounts.h"

#include <limits>

#include "game/foundation/UserInfo.h"
#include "game/model/UserBattleArray.h"
#include "server/Secret.h"
#include "server/Wire.h"

namespace kelmora::server {
namespace {

constexpr int kNewestArea = 31;
constexpr std::size_t kAvatarLimit = 4096;

// Empty when the query names no area. Text that is not a number counts as 0 and is refused like an
// area beyond the newest.
std::optional<int> RequestedArea(const NamedValues& query) {
    const std::string text = ValueOf(query, "area");
    if (text.empty()) return std::nullopt;
    const int area = ParseNumber(text).value_or(0);
    if (area < 1 || area > kNewestArea) throw Rejection(Status::BadRequest, "该区服不存在");
    return area;
}

// With an area, finds the account's role there or none. Without one, the comparison id = ? gives 1
// for preferredId and 0 for the rest, so that role comes first, and failing it the one with the
// highest login_order, the last to log in. A preferredId of another account matches nothing.
std::optional<Role> FindRole(Database& database, const std::string& account, std::optional<int> area, int preferredId) {
    if (area) return Role::Next(database.Query("SELECT * FROM roles WHERE account = ? AND area = ?", {account, *area}));
    return Role::Next(database.Query("SELECT * FROM roles WHERE account = ? ORDER BY id = ? DESC, login_order DESC",
                                     {account, preferredId}));
}

// Ids are random, so that the saves of two servers never share keys on one device.
int UnusedRoleId(Backend& backend) {
    for (;;) {
        const int id = backend.roleIds.Range(1, std::numeric_limits<int>::max());
        if (!Role::WithId(backend.database, id)) return id;
    }
}

Role CreateRole(Backend& backend, const std::string& account, int area, const std::string& nickName) {
    RequireAtMost(kNameLimit, nickName);
    const int id = UnusedRoleId(backend);
    backend.database.Run(
        "INSERT INTO roles (id, account, area, nick_name, vip, created, integral) VALUES (?, ?, ?, ?, ?, ?, ?)",
        {id, account, area, nickName, backend.options.newRolesAreVip, backend.clock.Now(),
         UserBattleArray::kStartingIntegral});
    return Role::WithId(backend.database, id).value();
}

// Whether the device that sent `token` is the one that last played the role.
bool IsReturningDevice(Database& database, const Role& role, const std::string& token) {
    // When an unknown device logs in to an existing role, its token is stored unsettled, so
    // sending that token back still fails here until SwitchRole settles the role.
    const auto holder = Role::WithToken(database, token);
    return holder && holder->id == role.id && holder->settled;
}

UserInfo AccountRecord(const Role& role, const UserInfo& sent) {
    UserInfo record;
    record.id = role.id;
    record.username = UsernameOf(role.id);
    record.nickName = role.nickName;
    record.avatar = role.avatar;
    // Only its hash is kept, so the open id goes back to nobody but a caller who knew it.
    if (HashOf(sent.openId) == role.account) record.openId = sent.openId;
    record.platform = sent.platform;
    record.area = role.area;
    record.createTime = DateOf(role.created);
    record.vip = role.vip ? 1 : 0;
    return record;
}

// Gives the role a fresh token, which ends the session of whoever held the one before.
Reply Admit(Backend& backend, Transaction& transaction, const Role& role, const UserInfo& sent, bool viaRoleList) {
    UserInfo record = AccountRecord(role, sent);
    record.token = NewSecret();
    record.existFlag = viaRoleList;
    // The new login_order is one above the account's highest: with 4 and 7 this role gets 8, which
    // FindRole ranks first when no preferred id matches.
    backend.database.Run(
        "UPDATE roles SET token_hash = ?, settled = ?,"
        " login_order = (SELECT max(login_order) + 1 FROM roles WHERE account = ?) WHERE id = ?",
        {HashOf(record.token), !viaRoleList, role.account, role.id});
    transaction.Commit();

    // Comes after the commit, so that a failed commit ends no chat.
    backend.chat.Dismiss(role.id);
    return Success(std::move(record));
}

Reply LoginByOpenId(Backend& backend, const Request& request, std::optional<int> area) {
    const auto sent = ReadBody<UserInfo>(request);
    if (sent.openId.empty()) throw Rejection(Status::BadRequest, "缺少平台账号，请重新登录");
    const std::string account = HashOf(sent.openId);

    Transaction transaction(backend.database);
    auto role = FindRole(backend.database, account, area, sent.id);
    // Decided before CreateRole, so a new role does not count as found, and before Admit, which
    // overwrites the token hash that this check relies on.
    const bool viaRoleList = role && !IsReturningDevice(backend.database, *role, sent.token);
    if (!role) role = CreateRole(backend, account, area.value_or(kNewestArea), sent.nickName);
    return Admit(backend, transaction, *role, sent, viaRoleList);
}

Reply SwitchRole(Backend& backend, const Request& request, const Role& caller) {
    const auto sent = ReadBody<UserInfo>(request);
    Transaction transaction(backend.database);
    const auto role = Role::WithId(backend.database, sent.id);
    // An unknown id and a role of another account get the same answer, so the reply does not tell
    // them apart.
    if (!role || role->account != caller.account) throw Rejection(Status::Forbidden, "该角色不属于当前账号");
    return Admit(backend, transaction, *role, sent, /*viaRoleList=*/false);
}

void RequireManualUpload(const Role& caller) {
    if (!caller.vip) throw Rejection(Status::Forbidden, "当前账号不能手动上传存档");
}

}  // namespace

Role Authenticate(Backend& backend, const Request& request) {
    auto role = Role::WithToken(backend.database, ValueOf(request.headers, "token"));
    if (!role) throw Rejection(Status::Unauthorized, kLoginAgainText);
    return std::move(*role);
}

Reply Login(Backend& backend, const Request& request) {
    const NamedValues query = request.Query();
    if (query.empty()) return SwitchRole(backend, request, Authenticate(backend, request));
    return LoginByOpenId(backend, request, RequestedArea(query));
}

Reply UpdateProfile(Backend& backend, const Request& request, const Role& caller) {
    const auto sent = ReadBody<UserInfo>(request);
    if (sent.nickName.empty()) throw Rejection(Status::BadRequest, "请输入昵称");
    RequireAtMost(kNameLimit, sent.nickName);
    RequireAtMost(kAvatarLimit, sent.avatar);
    backend.database.Run("UPDATE roles SET nick_name = ?, avatar = ? WHERE id = ?",
                         {sent.nickName, sent.avatar, caller.id});
    // The chat is told only once the database has taken the change.
    backend.chat.Rename(caller.id, sent.nickName, sent.avatar);
    return Success();
}

Reply PushUserData(Backend& backend, const Request& request, const Role& caller) {
    RequireManualUpload(caller);
    const auto save = ReadBody<std::map<std::string, std::string>>(request);
    // Written out again from the parsed map, so what is stored is a flat JSON object of strings.
    backend.database.Run("REPLACE INTO pushed_saves VALUES (?, ?)", {caller.id, ToJson(save)});
    return Success();
}

// Refuses by throwing; an empty result means there is no objection.
std::optional<Reply> RefuseManualUpload(Backend& backend, const Request& header) {
    RequireManualUpload(Authenticate(backend, header));
    return std::nullopt;
}

}  // namespace kelmora::server
