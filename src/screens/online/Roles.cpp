/*
 * Lists the roles linked to the account and enters the one picked. The choice first fetches the
 * role's cloud save, which then decides between going home with the device's own data, restoring
 * the save, and logging in as another account before either. One flag guards the whole way: it is
 * set by the first press, released by Fail, and left set on success because the scene changes.
 */
#include "screens/online/Roles.h"

#include <fmt/format.h>

#include "engine/ui/RichText.h"
#include "game/foundation/UtilText.h"
#include "game/online/Account.h"
#include "game/online/RoleChoice.h"
#include "screens/shell/GameManager.h"
#include "screens/shell/avatar/AvatarController.h"

namespace kelmora {
namespace {

constexpr double kIdleSeconds = 0.5;

SyncData& Cloud() {
    return Player::Current().System<SyncData>();
}

}  // namespace

void Roles::Start() {
    LinkToScene(Child("LogoutBtn"), "Login");
    Child("Empty").Hide();
    GetLinkUserList();
}

void Roles::GetLinkUserList() {
    RemoveAllObj(Child("UserWrapper"));
    HttpUtil::Get<RoleChoice::RoleList>(
        *this, "/user/getLinkUserList",
        [this](const RoleChoice::RoleList& linked) {
            const auto rows = RoleChoice::ListRoles(linked, Util::GetUserInfo(), Player::Current().myHero);
            int rank = 0;
            // The rank is captured by reference, so the rows have to be drawn before this callback
            // returns; the click handler takes its role by value, as it runs much later.
            ShowRows(Child("UserWrapper"), rows, [this, &rank](Widget row, const auto& role) {
                DrawRow(row, *role, ++rank);
                row["Btn"].OnClick([this, role] { Choose(role); });
            });
            Child("Empty").Show(rows.empty());
        },
        [this](const HttpFailure& failure) {
            Child("Empty").Show();
            if (failure.text.empty()) GameManager::gm->ShowMsg(kNoAnswerText);
        });
}

void Roles::DrawRow(Widget row, const UserBattleArray& role, int rank) const {
    row["AvatarRound"].As<AvatarController>().SetAvatar(Avatar::Parse(role.avatar));
    row["Rank"].SetText(std::to_string(rank));
    row["Name"].SetText(fmt::format("{} <color=#00A400>{}级</color> <color=red>{}区</color>",
                                    RichText::Escape(role.nickName), static_cast<int>(role.level), role.area));
    row["Power"].SetText("战力 " + Util::FormatNum(static_cast<float>(role.power)));
    row["Current"].Show(role.userId == Util::GetUserId());
}

void Roles::Choose(const std::shared_ptr<UserBattleArray>& role) {
    // exchange sets the flag and returns its old value: the first press gets false and goes on,
    // later ones get true and stop here.
    if (std::exchange(choosing_, true)) return;
    GameManager::gm->ShowLoading();
    const bool asked = Cloud().GetUserData(role->area, role->userId, role->username, *this,
                                           [this, role](const CloudSave& save) { Chosen(*role, save); });
    // The request wasn't made, so the loading cover and the flag are released here; the empty text
    // shows no message.
    if (!asked) Fail({});
}

void Roles::Chosen(const UserBattleArray& role, const CloudSave& save) {
    if (save.Failed()) return Fail("无法读取云存档，请稍后再试");

    const UserInfo me = Util::GetUserInfo();
    // A fetch can succeed and still bring no map, so the target may be empty from here on.
    const std::optional<UserInfo> target = save.map ? RoleChoice::SavedAccount(*save.map) : std::nullopt;
    if (role.userId == me.id) {
        // The player's own role: the save replaces the local data only if it came from elsewhere.
        // Reading the map relies on that test being false for an empty target.
        if (RoleChoice::IsFromElsewhere(target, me)) return ResetData(*save.map, me);
        Util::SetStore(StoreKey::kLogoutFlag, false);
        return LoadScene("Home");
    }

    if (!target) return Fail("用户信息异常，无法登录");
    // The current role is synced before the login replaces it, and a refusal stops the switch
    // while nothing has changed yet.
    if (!Cloud().Sync()) return Fail("同步用户信息失败");
    DoLogin(*save.map, *target);
}

void Roles::DoLogin(const StoreMap& save, const UserInfo& target) {
    const std::string deviceId = Util::GetUserInfo().deviceId;
    // Compared before the request, against the device id in the save; the reply's own id is
    // overwritten later. The callback copies what it needs, since it outlives this call.
    const bool madeHere = target.deviceId == deviceId;
    Account::PostLogin(
        *this, "/user/login", target,
        [this, save, madeHere, deviceId](UserInfo reply) {
            // Whoever saved the role last, this device keeps its own id, or it would take their saves for its own.
            reply.deviceId = deviceId;
            // The role's last upload may have failed: what this device still holds of it is newer than its save.
            if (madeHere && RoleChoice::HasLocalData(reply.id)) {
                // The manager goes first here for the same reason as in ResetData.
                GameManager::gm->Destroy();
                RoleChoice::EnterWithLocalData(reply);
                return Restart();
            }
            ResetData(save, reply);
        },
        [this](const HttpFailure& failure) { Fail(failure.text.empty() ? kNoAnswerText : std::string_view()); });
}

void Roles::ResetData(const StoreMap& save, const UserInfo& account) {
    // First, so that nothing of the old manager is saved on top of the restored data.
    GameManager::gm->Destroy();
    RoleChoice::ResetData(save, account);
    Restart();
}

void Roles::Restart() {
    // Captures nothing, so the delayed call doesn't depend on this object.
    After(kIdleSeconds, [] { LoadScene("Home"); });
}

void Roles::Fail(std::string_view text) {
    if (!text.empty()) GameManager::gm->ShowMsg(text);
    // The message shows at once, but the loading cover and the flag stay for another half second,
    // during which further presses are ignored.
    After(kIdleSeconds, [this] {
        GameManager::gm->HideLoading();
        choosing_ = false;
    });
}

}  // namespace kelmora
