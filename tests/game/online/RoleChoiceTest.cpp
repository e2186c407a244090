/*
 * Checks how the roles linked to an account are listed, and what happens to the local store when
 * one of them is entered. ListRoles merges the server's rows with this device's roster,
 * SavedAccount and IsFromElsewhere read the account record inside a cloud save, and ResetData and
 * EnterWithLocalData switch the current user. Per-user keys start with the user id and a colon, as
 * in "7:progress", while global ones such as userInfo have no prefix. Several tests inspect the
 * raw store because the prefix decides whose data a key is.
 */
#include "engine/core/Log.h"
#include "game/online/RoleChoice.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kMe = 7;
constexpr int kOther = 8;

std::shared_ptr<UserBattleArray> Listed(int userId, std::string nickName, int level = 1) {
    auto role = std::make_shared<UserBattleArray>();
    role->userId = userId;
    role->nickName = std::move(nickName);
    role->level = level;
    return role;
}

std::vector<std::string> Names(const RoleChoice::RoleList& rows) {
    std::vector<std::string> names;
    for (const auto& row : rows) names.push_back(fmt::format("{} {}", row->nickName, static_cast<int>(row->level)));
    return names;
}

class RoleChoiceTest : public PlayerFixture {
protected:
    void SetUp() override {
        // Stored before the base set-up, so that what that reads or writes per user already goes
        // under user 7.
        Util::SetStore(StoreKey::kUserInfo, me, StoreScope::Global);
        PlayerFixture::SetUp();
    }

    // A save of `userId` as another device would upload it.
    static StoreMap SaveOf(int userId, std::string deviceId) {
        const UserInfo account{.id = userId, .deviceId = std::move(deviceId)};
        return {{"userInfo", Util::Encode(ToJson(account))}};
    }

    UserInfo me{.id = kMe, .username = "me", .nickName = "云", .area = 31, .deviceId = "HERE"};
};

TEST_F(RoleChoiceTest, TheOwnRoleComesFirstAsThisDeviceHasIt) {
    Leader()->level = 35;
    const RoleChoice::RoleList linked{Listed(kOther, "other"), nullptr, Listed(kMe, "server's", 2), Listed(9, "third")};

    // The own row is made from local data, hence the name and level 35 in place of "server's" and
    // 2. It moves to the front, the null is dropped, and the others keep their order.
    const auto rows = RoleChoice::ListRoles(linked, me, Roster());
    EXPECT_THAT(Names(rows), ElementsAre("云 35", "other 1", "third 1"));
    EXPECT_EQ(rows[0]->userId, kMe);
    EXPECT_EQ(rows[0]->area, 31);
    EXPECT_EQ(rows[0]->power, Roster().GetBattleArrayPower());
    EXPECT_EQ(Avatar::Parse(rows[0]->avatar).heroName, Leader()->avatar.heroName);

    me.nickName.clear();  // the leader is made, but the server has not heard its name
    // Without a nickname in the account record, the row takes the leader's name.
    EXPECT_EQ(RoleChoice::ListRoles(linked, me, Roster())[0]->nickName, "玄枢子");

    // With no leader there is nothing local to show, so the server's own row is used, still in
    // first place. If the server lists none either, no row is made up.
    Roster().Remove(Leader()->id);
    EXPECT_THAT(Names(RoleChoice::ListRoles(linked, me, Roster())), ElementsAre("server's 2", "other 1", "third 1"));
    EXPECT_THAT(Names(RoleChoice::ListRoles({Listed(kOther, "other")}, me, Roster())), ElementsAre("other 1"));
}

TEST_F(RoleChoiceTest, TheAccountInASaveIsReadOnlyWhenItIsThereAndWhole) {
    const LogCapture log;
    EXPECT_EQ(RoleChoice::SavedAccount(SaveOf(kOther, "THERE"))->deviceId, "THERE");
    // No account record, a record that does not decode, and one whose JSON breaks off all give an
    // empty result.
    EXPECT_FALSE(RoleChoice::SavedAccount({{"7:myAsset", "x"}}));
    EXPECT_FALSE(RoleChoice::SavedAccount({{"userInfo", "not JSON"}}));
    EXPECT_FALSE(RoleChoice::SavedAccount({{"userInfo", Util::Encode("{\"id\":0}")}}));

    // A save without a readable account does not count as another device's; only a differing
    // device id does.
    EXPECT_FALSE(RoleChoice::IsFromElsewhere(std::nullopt, me));
    EXPECT_FALSE(RoleChoice::IsFromElsewhere(RoleChoice::SavedAccount(SaveOf(kMe, "HERE")), me));
    EXPECT_TRUE(RoleChoice::IsFromElsewhere(RoleChoice::SavedAccount(SaveOf(kMe, "THERE")), me));
}

TEST_F(RoleChoiceTest, ARestoreWritesOnlyTheAccountsOwnKeysAndNothingThatWasStillToBeSaved) {
    const LogCapture log;
    Util::SetStore("kept", 1);
    Util::SetStore("replaced", 1);
    Util::SetStore(StoreKey::kLogoutFlag, true);
    Util::SetStore(StoreKey::kStsData, std::string("local credentials"), StoreScope::Global);
    Util::SetStoreAsync("replaced", 99);  // the old manager's, not yet written

    StoreMap save = SaveOf(kMe, "THERE");
    save["7:replaced"] = Util::Encode("2");
    save["7:fromCloud"] = "3";  // stored text is written as it is
    // This key lists which keys belong to an upload. Taken over as it stands, it would bring user
    // 8's key into user 7's next upload.
    save["7:userGameData"] = Util::Encode(R"(["8:secret"])");
    save["agreeFlag"] = Util::Encode("true");
    save["8:myAsset"] = Util::Encode("{}");
    save["stsData"] = Util::Encode(R"({"AccessKeyId":"theirs"})");
    // Begins with the same digit as "7:", so the prefix has to be compared with its colon.
    save["77:myAsset"] = Util::Encode("{}");

    // The Step gives the pending 99 its chance to be written. It has to be discarded by the
    // restore, or it would overwrite the 2 from the save.
    RoleChoice::ResetData(save, me);
    Step();

    // The record written is the one passed in, not the one in the save, so this device keeps its
    // own id.
    EXPECT_EQ(Util::GetStore<UserInfo>(StoreKey::kUserInfo, StoreScope::Global)->deviceId, "HERE");
    // The save does not mention this key, and a restore does not clear what it does not mention.
    EXPECT_EQ(Util::GetStore<int>("kept"), 1);
    EXPECT_EQ(Util::GetStore<int>("replaced"), 2);
    EXPECT_EQ(store.Get("7:fromCloud"), "3");
    EXPECT_TRUE(Util::GetFlag(StoreKey::kAgreeFlag, StoreScope::Global));
    EXPECT_FALSE(Util::GetFlag(StoreKey::kLogoutFlag));
    EXPECT_EQ(Util::GetStore<std::string>(StoreKey::kStsData, StoreScope::Global), "local credentials");
    EXPECT_FALSE(store.Has("8:myAsset"));
    EXPECT_FALSE(store.Has("77:myAsset"));

    // The list of keys to upload is kept right as well: it has the old local key and the restored
    // one, but not the one smuggled in through the save.
    const StoreMap uploaded = Util::GetUserGameData();
    EXPECT_TRUE(uploaded.contains("7:kept"));
    EXPECT_TRUE(uploaded.contains("7:fromCloud"));
    EXPECT_FALSE(uploaded.contains("8:secret"));
}

TEST_F(RoleChoiceTest, ARoleThatIsLeftKeepsWhatItStillHadToSave) {
    Util::SetStore(StoreKey::kLogoutFlag, true);
    Util::SetStoreAsync("progress", 6);

    // The current user changes while a write is still pending. The value must land under the old
    // prefix, not under the prefix of the role now entered.
    RoleChoice::ResetData(SaveOf(kOther, "THERE"), {.id = kOther, .token = "new", .deviceId = "HERE"});
    Step();

    EXPECT_EQ(Util::GetUserId(), kOther);
    EXPECT_EQ(Util::Decode(store.Get("7:progress")), "6");
    EXPECT_FALSE(store.Has("8:progress"));
}

TEST_F(RoleChoiceTest, ASaveOfTheAccountRecordAloneChangesNoOtherKey) {
    Util::SetStore("progress", 5);
    // Set before the snapshot, so that the flag's key is already among the keys compared when the
    // restore resets it.
    Util::SetStore(StoreKey::kLogoutFlag, true);
    const std::vector<std::string> before = store.Keys();

    RoleChoice::ResetData(SaveOf(kMe, "THERE"), me);
    Step();

    EXPECT_EQ(Util::GetStore<int>("progress"), 5);
    EXPECT_EQ(store.Keys(), before);
    EXPECT_TRUE(RoleChoice::HasLocalData(kMe));
    EXPECT_FALSE(RoleChoice::HasLocalData(kOther));
}

TEST_F(RoleChoiceTest, EnteringWithLocalDataMakesTheRoleCurrentAndWritesNothingElse) {
    Util::SetStore(StoreKey::kLogoutFlag, true);
    RoleChoice::EnterWithLocalData({.id = kOther, .token = "new"});

    EXPECT_EQ(Util::GetUserId(), kOther);
    EXPECT_FALSE(Util::GetFlag(StoreKey::kLogoutFlag));
    std::vector<std::string> otherKeys;
    // Entering may touch only the flag and the key list of user 8. Any other key would mean that
    // data had been made up for a role that has none here.
    for (const std::string& key : store.Keys()) {
        if (key.starts_with("8:") && key != "8:logoutFlag" && key != "8:userGameData") otherKeys.push_back(key);
    }
    EXPECT_THAT(otherKeys, IsEmpty());
}

}  // namespace
}  // namespace kelmora
