/*
 * Tests the role list, where choosing a row downloads that role's cloud save and decides what
 * becomes of the local data. For the own role the outcome depends on the download's status and on
 * which device wrote the save; another role must also be logged in first. The fixture sets up a
 * logged-out account on THISDEVICE and a list with the own role alone. Tests enter the scene,
 * prepare a reply with ServeSave and then call Choose, which needs the rows to exist.
 */
#include "game/model/Sts.h"
#include "game/model/UserBattleArray.h"
#include "support/screens/ScreenFixture.h"

namespace kelmora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kOtherRole = 8;

// The username is derived from the id, and SaveOf and ServeSave repeat the same pattern; all three
// have to change together.
std::shared_ptr<UserBattleArray> Role(int userId, std::string nickName, int area) {
    auto role = std::make_shared<UserBattleArray>();
    role->userId = userId;
    role->username = fmt::format("player{}", userId);
    role->nickName = std::move(nickName);
    role->area = area;
    return role;
}

class RolesTest : public ScreenFixture {
protected:
    RolesTest() {
        CreatePlayer();
        UserInfo me = Util::GetUserInfo();
        me.username = "player7";
        me.nickName = "玄枢子";
        me.area = 31;
        me.deviceId = "THISDEVICE";
        Util::SetStore(StoreKey::kUserInfo, me, StoreScope::Global);
        Util::SetStore(StoreKey::kLogoutFlag, true);
        const Sts sts{"id", "secret", "token", {kStartTime + 4 * 3600}};
        Util::SetStore(StoreKey::kStsData, sts, StoreScope::Global);
        network.Serve("/user/getLinkUserList", 200, Envelope(std::vector{Role(kUserId, "server", 31)}));
    }

    // A save of `userId` as a device uploaded it, with one value of its own.
    static std::string SaveOf(int userId, std::string deviceId, int jade) {
        const UserInfo account{.id = userId, .username = fmt::format("player{}", userId), .deviceId = deviceId};
        return Envelope(
            StoreMap{{"userInfo", Util::Encode(ToJson(account))},
                     {fmt::format("{}:myAsset", userId), Util::Encode(fmt::format(R"({{"jade":{}}})", jade))},
                     {fmt::format("{}:guideFlag", userId), Util::Encode("true")},
                     {"9:myAsset", Util::Encode(R"({"jade":666})")}});
    }
    void ServeSave(int userId, int status, std::string body) {
        // For user 7 this matches /kelmora-saves/31/7_player7.txt? and whatever query follows. The
        // area is fixed at 31, so a role chosen for download must be in that area.
        network.Serve(fmt::format("/kelmora-saves/31/{}_player{}.txt?", userId, userId), status, std::move(body));
    }
    void Choose(int row) {
        Click(Widget(Find("UserWrapper")->ChildAt(row))["Btn"]);
        Step(3);
    }
    std::vector<std::string> Toasts() {
        std::vector<std::string> toasts;
        for (const Msg* toast : engine.Root().GetComponentsInChildren<Msg>()) toasts.push_back(toast->content);
        return toasts;
    }
};

TEST_F(RolesTest, TheOwnRoleShowsWhatThisDeviceHasAndAnotherPlayersTagsAsTyped) {
    // Replaces the fixture's list and puts the own role second, while the view must still show it
    // first.
    network.Serve("/user/getLinkUserList", 200,
                  Envelope(std::vector{Role(kOtherRole, "<color=red>恶</color>", 5), Role(kUserId, "server", 31)}));
    Enter("Roles");
    const Widget rows = Find("UserWrapper");
    // The stored nickname is shown, not the name "server" from the reply.
    EXPECT_THAT(Texts(), Contains("玄枢子 1级 31区"));
    EXPECT_THAT(Texts(), Contains("<color=red>恶</color> 1级 5区"));
    EXPECT_TRUE(Widget(rows->ChildAt(0))["Current"].IsShown());
    EXPECT_FALSE(Widget(rows->ChildAt(1))["Current"].IsShown());
}

TEST_F(RolesTest, AListThatDoesNotComeSaysSo) {
    // Status 0 stands for no answer at all, which has a message of its own.
    network.Serve("/user/getLinkUserList", 0, "");
    Enter("Roles");
    EXPECT_TRUE(Find("Empty").IsShown());
    EXPECT_THAT(Toasts(), Contains(std::string(kNoAnswerText)));
    EXPECT_FALSE(Widget(Find("UserWrapper")->ChildAt(0)).IsShown());
}

TEST_F(RolesTest, TheOwnRoleKeepsItsDataWhenItsSaveIsFromHereOrMissingButNotWhenTheDownloadFailed) {
    Enter("Roles");
    ServeSave(kUserId, 500, "");
    Choose(0);
    Choose(0);  // while the first is still failing
    EXPECT_EQ(network.CountOf("/kelmora-saves/"), 1);
    EXPECT_THAT(Toasts(), Contains("无法读取云存档，请稍后再试"));
    // After the failure has run its course, the same row can be chosen again.
    Wait(0.6);
    EXPECT_EQ(engine.SceneName(), "Roles");

    ServeSave(kUserId, 200, SaveOf(kUserId, "THISDEVICE", 10));
    Choose(0);
    EXPECT_EQ(engine.SceneName(), "Home");
    EXPECT_FALSE(Util::GetFlag(StoreKey::kLogoutFlag));
    // The save came from this device, so its jade is ignored and nothing is written over the local
    // data.
    EXPECT_FALSE(Util::GetStore<MyAsset>("myAsset"));

    Util::SetStore(StoreKey::kLogoutFlag, true);
    Enter("Roles");
    // A 404 means that there is no save yet, so the role goes on with its local data, whereas the
    // 500 above kept it on this scene.
    ServeSave(kUserId, 404, "<Error><Code>NoSuchKey</Code></Error>");
    Choose(0);
    EXPECT_EQ(engine.SceneName(), "Home");
}

TEST_F(RolesTest, ASaveFromAnotherDeviceReplacesTheLocalDataUnderAFreshManager) {
    Enter("Roles");
    // The handle turns false once the old manager is destroyed. Keeping it would let state built
    // from the replaced data live on.
    const Handle<GameManager> old = GameManager::gm;
    ServeSave(kUserId, 200, SaveOf(kUserId, "ELSEWHERE", 4321));
    Choose(0);
    EXPECT_FALSE(old);
    Wait(0.6);

    EXPECT_EQ(engine.SceneName(), "Home");
    EXPECT_NE(GameManager::gm, nullptr);
    EXPECT_EQ(Player::Current().myAsset.GetJade(), 4321);
    // The save's account names ELSEWHERE, but the local device id must survive, since later saves
    // are compared with it.
    EXPECT_EQ(Util::GetUserInfo().deviceId, "THISDEVICE");
    EXPECT_FALSE(store.Has("9:myAsset"));
    EXPECT_FALSE(Util::GetFlag(StoreKey::kLogoutFlag));
}

TEST_F(RolesTest, AnotherRoleIsLoggedInOnceAndAReplyWithoutAnAccountChangesNothing) {
    network.Serve("/user/getLinkUserList", 200,
                  Envelope(std::vector{Role(kUserId, "me", 31), Role(kOtherRole, "other", 31)}));
    Enter("Roles");
    // Without a save there is no account to log in with, so the role is refused.
    ServeSave(kOtherRole, 404, "");
    Choose(1);
    EXPECT_THAT(Toasts(), Contains("用户信息异常，无法登录"));
    Wait(0.6);

    ServeSave(kOtherRole, 200, SaveOf(kOtherRole, "ELSEWHERE", 50));
    Choose(1);
    // Chosen again while the login is waiting, which must not send a second one.
    Choose(1);
    EXPECT_EQ(network.CountOf("/user/login"), 1);
    EXPECT_THAT(network.requests.back().url, HasSubstr("/user/login"));
    // An id without a token is not a usable account. The downloaded save must not be written until
    // the login has succeeded, so user 7 and the store stay as they were.
    network.Answer("/user/login", 200, R"({"data":{"id":8}})");
    Step(2);
    Wait(0.6);
    EXPECT_EQ(engine.SceneName(), "Roles");
    EXPECT_EQ(Util::GetUserId(), kUserId);
    EXPECT_FALSE(store.Has("8:myAsset"));

    network.Serve("/user/login", 200, Envelope(UserInfo{.id = kOtherRole, .token = "new", .deviceId = "ELSEWHERE"}));
    Choose(1);
    Wait(0.6);
    EXPECT_EQ(engine.SceneName(), "Home");
    EXPECT_EQ(Util::GetUserId(), kOtherRole);
    EXPECT_EQ(Util::GetUserInfo().deviceId, "THISDEVICE");
    // The jade comes from the save served above, applied only now.
    EXPECT_EQ(Player::Current().myAsset.GetJade(), 50);
}

}  // namespace
}  // namespace kelmora
