/*
 * Checks logins, role choice and account rights against a backend called directly, with no
 * sockets. Each ApiClient plays one device and holds the role and token of its last login, which
 * it sends with its next requests. Logins thus change both sides, and their order within a test
 * decides which token still counts and which role was last played.
 */
#include "server/BackendFixture.h"

namespace kelmora::server {
namespace {

using AccountsTest = BackendFixture;
using testing::ElementsAre;

constexpr const char* kRoleList = "/user/getLinkUserList";

TEST_F(AccountsTest, AFirstLoginMakesARoleInTheNewestArea) {
    const UserInfo role = LoggedIn("ann").account;
    EXPECT_GT(role.id, 0);
    EXPECT_EQ(role.area, 31);
    EXPECT_EQ(role.nickName, "ann");
    EXPECT_EQ(role.openId, "open-id-of-ann");
    EXPECT_EQ(role.createTime.unixSeconds, kStart);
    EXPECT_EQ(role.password, "");
    EXPECT_FALSE(role.existFlag);
}

TEST_F(AccountsTest, WithoutAnAreaTheSentRoleIsTakenElseTheOneLastPlayed) {
    ApiClient inFirst = LoggedIn("ann", "1");
    const int first = inFirst.account.id;
    const int second = LoggedIn("ann", "2").account.id;
    ASSERT_NE(first, second);
    // A new device sends no role, so it gets the one last played, the second. `inFirst` then sends
    // its own and gets the first, which makes that the last played. A named area outweighs the
    // sent role.
    EXPECT_EQ(LoggedIn("ann").account.id, second);
    EXPECT_EQ(inFirst.Login().id, first);
    EXPECT_EQ(LoggedIn("ann").account.id, first);
    EXPECT_EQ(inFirst.Login("2").id, second);
    EXPECT_EQ(DataOf<Teams>(inFirst.Get(kRoleList)).size(), 2U);
}

TEST_F(AccountsTest, OnlyADevicePastTheRoleListSkipsIt) {
    // existFlag tells the game to stop at the role list. A device gets past it by creating the
    // role, by switching to one, or by using its token, here to publish.
    ApiClient phone = LoggedIn("ann");
    EXPECT_FALSE(phone.Login().existFlag);

    ApiClient tablet = Device("ann");
    EXPECT_TRUE(tablet.Login().existFlag);
    EXPECT_TRUE(tablet.Login().existFlag) << "quitting at the role list must not skip the restore";
    tablet.Publish(1);
    EXPECT_FALSE(tablet.Login().existFlag);

    EXPECT_TRUE(phone.Login().existFlag) << "the role has been played elsewhere since";
    EXPECT_FALSE(phone.SwitchTo(phone.account).existFlag);
    EXPECT_FALSE(phone.Login().existFlag);

    EXPECT_FALSE(phone.Login("2").existFlag);
    EXPECT_TRUE(phone.Login("31").existFlag) << "the token is another role's";
}

TEST_F(AccountsTest, ALoginEndsTheTokenBeforeIt) {
    const ApiClient phone = LoggedIn("ann");
    const ApiClient tablet = LoggedIn("ann");
    EXPECT_EQ(phone.Get(kRoleList).status, Status::Unauthorized);
    EXPECT_EQ(tablet.Get(kRoleList).status, Status::Ok);
}

TEST_F(AccountsTest, ASwitchReachesTheOwnRolesAndNobodyElses) {
    const ApiClient ann = LoggedIn("ann", "1");
    ApiClient bob = LoggedIn("bob", "1");
    EXPECT_EQ(bob.Post("/user/login", ann.account).status, Status::Forbidden);
    EXPECT_EQ(Device("bob").Post("/user/login", ann.account).status, Status::Unauthorized);

    // bob now sends ann's id with his own token. He still gets his own role, and ann's token still
    // works, which a login to her role would have ended.
    const int bobsId = std::exchange(bob.account.id, ann.account.id);
    EXPECT_EQ(bob.Login().id, bobsId);
    EXPECT_EQ(ann.Get(kRoleList).status, Status::Ok);

    const UserInfo switched = LoggedIn("ann", "2").SwitchTo(ann.account);
    EXPECT_EQ(switched.id, ann.account.id);
    EXPECT_EQ(switched.area, 1);
    EXPECT_EQ(switched.openId, ann.account.openId);
}

TEST_F(AccountsTest, AnUpdateChangesTheCallersNameAndLookOnly) {
    ApiClient ann = LoggedIn("ann");
    const ApiClient bob = LoggedIn("bob");
    // The id names bob's role, yet the token decides whose row changes. Area and vip are ignored,
    // and the quote and dashes, which mean something in SQL, come back as plain text.
    const UserInfo forged{.id = bob.account.id, .nickName = "青'云;--", .avatar = "{}", .area = 5, .vip = 1};
    ASSERT_EQ(ann.Post("/user/updateById", forged).status, Status::Ok);

    const UserInfo role = ann.Login();
    EXPECT_EQ(role.nickName, forged.nickName);
    EXPECT_EQ(role.avatar, "{}");
    EXPECT_EQ(role.area, 31);
    EXPECT_EQ(role.vip, 0);
    EXPECT_THAT(NamesOf(DataOf<Teams>(bob.Get(kRoleList))), ElementsAre("bob"));
}

TEST_F(AccountsTest, OnlyAVipMayPushASave) {
    const std::map<std::string, std::string> save{{"1:myAsset", "text"}};
    EXPECT_EQ(LoggedIn("ann").Post("/user/pushUserData", save).status, Status::Forbidden);

    // A second backend on the same clock. `vip` talks to it and not to the fixture's, and new
    // roles there get vip 1.
    Backend generous({.newRolesAreVip = true}, clock);
    ApiClient vip(Directly(generous), "bob");
    EXPECT_EQ(vip.Login().vip, 1);
    EXPECT_EQ(vip.Post("/user/pushUserData", save).status, Status::Ok);
    EXPECT_TRUE(generous.database.HasRow("SELECT 1 FROM pushed_saves WHERE content = ?", {ToJson(save)}));
}

TEST_F(AccountsTest, ASeedRepeatsIdsButNeverTokens) {
    Backend one({.roleIdSeed = 7}, clock);
    Backend other({.roleIdSeed = 7}, clock);
    const UserInfo first = ApiClient(Directly(one), "ann").Login();
    const UserInfo second = ApiClient(Directly(other), "ann").Login();
    EXPECT_EQ(first.id, second.id);
    EXPECT_NE(first.token, second.token);
}

}  // namespace
}  // namespace kelmora::server
