/*
 * Writes values through the store and looks at the raw entries to check keys, stored form, damage
 * handling and timing. Keys carry the account's id as a prefix unless they are global, and each
 * account keeps a list of its keys from which the cloud save is gathered. Unreadable text is put
 * aside before it is overwritten. Deferred saves wait for the end of a step, unless a flush, a
 * read or a change of account comes first.
 */
#include "engine/core/Log.h"
#include "game/foundation/Setting.h"
#include "support/game/StoreFixture.h"

namespace kelmora {
namespace {

using testing::ElementsAre;
using testing::Key;
using testing::SizeIs;
using UtilStoreTest = StoreFixture;

// Counts how often it is turned into JSON. The computed field shows the count before its own
// increment, so a first write says 0; the counter is mutable because writing works on a const
// object.
struct Purse {
    int coins = 0;
    mutable int timesWritten = 0;

    KELMORA_FIELDS(coins, KELMORA_COMPUTED(writes, timesWritten++))
};

struct Listener : Tracked {};

TEST_F(UtilStoreTest, EachAccountHasItsOwnKeys) {
    Util::SetStore("now", 5);
    EXPECT_EQ(Util::Decode(store.Get("0:now")), "5");
    EXPECT_NE(Util::GetUserInfo().deviceId, Util::GetUserInfo().deviceId);

    SignIn(123);
    EXPECT_EQ(Util::GetStore<int>("now"), std::nullopt);
    Util::SetStore("now", 6);
    EXPECT_EQ(StoredJson(StoreKey::kUserGameData), R"(["123:now"])");

    // Putting id 0 back switches the account, and the earlier value 5 is there again beside
    // account 123's 6.
    store.Set(StoreKey::kUserInfo, R"({"id":0})");
    EXPECT_EQ(Util::GetStore<int>("now"), 5);
    EXPECT_EQ(StoredJson(StoreKey::kUserGameData), R"(["0:now","userInfo"])");
}

TEST_F(UtilStoreTest, TheAccountAndTheSettingsKeepTheirStoredForm) {
    const std::string account =
        R"({"id":7,"username":"u7","password":null,"token":"t","nickName":"玄","avatar":null,"openId":"o",)"
        R"("platform":"Pavilo","area":31,"deviceId":"ABCDE12345","createTime":"2026-01-01T20:00:00+08:00",)"
        R"("vip":0,"existFlag":true})";
    store.Set(StoreKey::kUserInfo, account);
    EXPECT_EQ(ToJson(Util::GetUserInfo()), account);

    EXPECT_EQ(Setting::Load().musicVolume, 0.5f);
    PlantText("settingData", R"({"musicVolume":0.2,"soundEffectVolume":7.0})");
    Setting::Load().Store();
    // A volume above the range is pulled back to 1, and the one within it is left as it was.
    EXPECT_EQ(StoredJson("settingData"), R"({"musicVolume":0.2,"soundEffectVolume":1})");
}

TEST_F(UtilStoreTest, TheCloudSaveHasTheAccountButNoCredentials) {
    SignIn(1);
    Util::SetStore("a", true);
    Util::SetStore("a", false);
    Util::SetStore(StoreKey::kStsData, 1, StoreScope::Global);
    Util::SetStoreAsync("b", 2);
    Util::RestoreStoreEntry("1:c", "3");
    Util::SaveStoreKey("1:userGameData");

    const StoreMap map = Util::GetUserGameData();
    EXPECT_THAT(map, ElementsAre(Key("1:a"), Key("1:b"), Key("1:c"), Key("userInfo")));
    EXPECT_EQ(Util::Decode(map.at("1:b")), "2");
    // Saving the same key twice lists it once, and the list does not name itself. The deferred key
    // comes last, since it was written only when the save was gathered. The list does hold
    // stsData, but the cloud save above leaves it out.
    EXPECT_EQ(StoredJson(StoreKey::kUserGameData), R"(["1:a","stsData","1:c","1:b"])");
}

TEST_F(UtilStoreTest, EveryUnreadableTextIsPutAsideOnce) {
    const LogCapture log;
    // The first text cannot be unscrambled. The second is sound JSON, but its coins are not a
    // number.
    for (const char* text : {"=", R"({"coins":"x"})"}) {
        PlantText("purse", text);
        EXPECT_FALSE(Util::GetStore<Purse>("purse"));
        EXPECT_FALSE(Util::GetStore<std::shared_ptr<Purse>>("purse"));
        Util::SetStore("purse", Purse{});
    }
    EXPECT_EQ(store.Get("unreadable:0:purse"), "=");
    // The second damaged text gets a number, so it does not overwrite the first. Two reads of each
    // text still give one copy and one log line.
    EXPECT_EQ(store.Get("unreadable:0:purse:2"), R"({"coins":"x"})");
    EXPECT_THAT(log.Lines(), SizeIs(2));
    EXPECT_TRUE(log.Contains("0:purse"));
    EXPECT_THAT(Util::GetUserGameData(), ElementsAre(Key("0:purse"), Key("userInfo")));
}

TEST_F(UtilStoreTest, AValueWrittenBeforeItIsReadKeepsWhatNoReadWouldHaveTaken) {
    const LogCapture log;
    struct Case {
        const char* stored;
        const char* written;
        bool kept;
    };
    // Text is kept when it could not be read as the kind of value now being written. So [1] is
    // kept before true although it is valid JSON, while a null or a number held as text counts as
    // readable.
    constexpr Case kCases[] = {
        {"=", "true", true},      {"[tru", "true", true}, {"[1]", "true", true},
        {"false", "true", false}, {"null", "{}", false},  {R"("5")", "7", false},
    };
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        const std::string key = fmt::format("flag{}", i);
        PlantText(key, kCases[i].stored);
        Util::WriteStore(key, StoreScope::User, kCases[i].written);
        // A second write must not replace the copy that was put aside by the first.
        Util::WriteStore(key, StoreScope::User, "1");
        EXPECT_EQ(store.Get("unreadable:0:" + key), kCases[i].kept ? kCases[i].stored : "") << kCases[i].stored;
    }
}

TEST_F(UtilStoreTest, AStoredNullIsAbsentAndNotDamaged) {
    Util::SetStore("purse", std::shared_ptr<Purse>());
    EXPECT_FALSE(Util::GetStore<Purse>("purse"));
    EXPECT_FALSE(store.Has("unreadable:0:purse"));
}

TEST_F(UtilStoreTest, ADamagedKeyListIsRebuiltFromTheStore) {
    const LogCapture log;
    SignIn(11);
    Util::SetStore("other", 1);
    SignIn(1);
    Util::SetStore("bag", 1);
    // The rebuilt list takes the keys that belong to account 1. Account 11's key also begins with
    // a 1, so the match has to include the colon.
    PlantText(StoreKey::kUserGameData, "[");
    Util::SetStore("now", 1);
    EXPECT_THAT(Util::GetUserGameData(), ElementsAre(Key("1:bag"), Key("1:now"), Key("userInfo")));
}

TEST_F(UtilStoreTest, ABurstIsWrittenOnceAndBeforeTheNextScene) {
    const auto purse = std::make_shared<Purse>();
    std::string seenByScene;
    engine.RegisterScene("Next", [&](Object&) {
        seenByScene = StoredJson("purse");
        Util::SetStoreAsync("visits", 1);
    });
    Listener listener;
    std::string seenByCommit;
    engine.frameCommitted.Subscribe(listener, [&] { seenByCommit = StoredJson("visits"); });

    for (int i = 0; i < 3; ++i) Util::SetStoreAsync("purse", purse);
    // The save holds the shared pointer and turns it into JSON only when it is written, so this
    // later change is included and three requests make one write.
    purse->coins = 9;
    engine.LoadScene("Next");
    // Asking for a scene does not write anything yet. During the step the purse is written before
    // the scene is built, and what the scene itself defers is written before the frame is
    // committed.
    EXPECT_EQ(StoredJson("purse"), "");
    Step();
    EXPECT_EQ(seenByScene, R"({"coins":9,"writes":0})");
    EXPECT_EQ(seenByCommit, "1");
    Step();
    EXPECT_EQ(purse->timesWritten, 1);
}

TEST_F(UtilStoreTest, ADeferredSaveIsHurriedByAFlushAReadOrAChangeOfAccount) {
    Util::SetStoreAsync("a", 1);
    Util::FlushStore();
    EXPECT_EQ(StoredJson("a"), "1");

    Util::SetStoreAsync("a", 2);
    EXPECT_EQ(Util::GetStore<int>("a"), 2);

    Util::SetStoreAsync("b", 3);
    SignIn(5);
    Step();
    // The save was asked for under account 0 and must land there, not under the account signed in
    // since.
    EXPECT_EQ(Util::Decode(store.Get("0:b")), "3");
    EXPECT_THAT(Util::GetUserGameData(), ElementsAre(Key("userInfo")));
}

TEST_F(UtilStoreTest, ADeferredSaveNeverLandsOnNewerData) {
    Util::SetStoreAsync("a", 1);
    // A direct write cancels the deferred 1 for the same key, which would otherwise replace the
    // newer 2 at the next step.
    Util::SetStore("a", 2);
    Step();
    EXPECT_EQ(StoredJson("a"), "2");

    Util::SetStoreAsync("a", 3);
    Util::DropPendingSaves();
    Step();
    EXPECT_EQ(StoredJson("a"), "2");
}

}  // namespace
}  // namespace kelmora
