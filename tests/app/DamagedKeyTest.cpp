// A late-game save with one stored value damaged at a time, in each of the ways a disk or a hand editor damages one:
// the game starts and goes home, loses nothing else, and keeps the damaged text where the next save cannot reach it.
//
// The save is made the same way whatever else the game does: a new leader by presses, the late-game save, a value of
// its own shape for every other key in drive/StoredKeys.h, and one launch to the home view. Every key that it then
// holds is damaged in turn. A key that the game stores and the list lacks fails the driver, naming the key.
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "drive/StoredKeys.h"
#include "engine/core/AssetFolder.h"
#include "engine/core/JsonCodec.h"
#include "engine/io/PreferenceStore.h"
#include "game/foundation/UserInfo.h"
#include "game/foundation/UtilScramble.h"
#include "game/foundation/UtilStore.h"
#include "game/model/Sts.h"
#include "server/Arena.h"
#include "support/engine/TemporaryFolder.h"

namespace kelmora {
namespace {

namespace fs = std::filesystem;
using Texts = std::map<std::string, std::string>;
using testing::IsEmpty;

constexpr std::int64_t kNow = 1'767'268'800;

// "yyyyMMdd" on the device's calendar, as the game dates its counters.
std::string DateAt(std::int64_t unixSeconds) {
    const LocalTime day = LocalTime::At(unixSeconds);
    return fmt::format("{:04}{:02}{:02}", day.year, day.month, day.day);
}

// The day that the save is made and launched on, and the last day of the arena's season then, which names the
// season's keys and dates its counters. Both follow kNow: the whole save is made and launched at that moment.
const std::string kToday = DateAt(kNow);
const std::string kSeasonEnd = DateAt(server::SeasonEnd(kNow));

Texts ReadStore(const fs::path& folder) {
    const PreferenceStore store(folder);
    Texts texts;
    for (std::string& key : store.Keys()) {
        std::string text = store.Get(key);
        texts.emplace(std::move(key), std::move(text));
    }
    return texts;
}

void WriteStore(const fs::path& folder, const std::string& key, std::string text) {
    PreferenceStore store(folder);
    store.Set(key, std::move(text));
    ASSERT_TRUE(store.Flush());
}

std::string NameOf(const StoredKey& key) {
    return key.bySeason ? fmt::format("{}{}", key.name, kSeasonEnd) : std::string(key.name);
}

void ReplaceAll(std::string& json, std::string_view mark, std::string_view by) {
    for (std::size_t at = json.find(mark); at != std::string::npos; at = json.find(mark, at)) {
        json.replace(at, mark.size(), by);
    }
}

// The listed value, with the ids of the late-game roster in place of {hero1} to {hero5}, and its dates.
std::string ValueOf(const StoredKey& key, const std::vector<std::string>& heroes) {
    std::string json(key.json);
    for (std::size_t i = 0; i < heroes.size(); ++i) ReplaceAll(json, fmt::format("{{hero{}}}", i + 1), heroes[i]);
    ReplaceAll(json, "{today}", kToday);
    ReplaceAll(json, "{seasonEnd}", kSeasonEnd);
    return json;
}

// Storage credentials that the game can use, as it stores them when it fetches them anew.
bool AreCompleteCredentials(const std::string& stored) {
    const std::optional<std::string> json = Util::Decode(stored);
    const std::optional<Sts> sts = json ? TryFromJson<Sts>(*json) : std::nullopt;
    return sts && IsComplete(*sts);
}

// Well-formed JSON that is of another shape than what was stored: a list for a record, a record for anything else.
std::string OfTheWrongShape(std::string_view stored) {
    const std::string json = Util::Decode(stored).value_or("");
    return Util::Encode(json.starts_with('{') ? R"([[1],{"id":"x"}])" : R"({"id":[{}],"count":"many"})");
}

struct Damage {
    std::string_view name;
    std::string (*apply)(const std::string& stored);

    friend void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }
};

const Damage kDamages[] = {
    {"Truncated", [](const std::string& stored) { return stored.substr(0, stored.size() / 2); }},
    {"Garbled",
     [](const std::string& stored) { return std::string(stored).replace(stored.size() / 3, 6, "~#\xFF{,\""); }},
    {"OfTheWrongShape", [](const std::string& stored) { return OfTheWrongShape(stored); }},
};

// The save, and what a launch that goes home makes of it untouched.
class DamagedSave : public testing::Test {
protected:
    static void SetUpTestSuite() {
        try {
            MakeSave();
            saved_ = ReadStore(Pristine());
            GoHome(Copy("untouched"));
            untouched_ = ReadStore(folder_->Path() / "untouched");
        } catch (const DriveError& error) {
            madeWithout_ = error.what();
        }
    }
    static void TearDownTestSuite() { folder_.reset(); }

    void SetUp() override { ASSERT_THAT(madeWithout_, IsEmpty()) << "the save could not be made"; }

    static void MakeSave() {
        const fs::path lateGame = AssetFolder::Root().parent_path() / "scenarios/late-game.txt";
        Driver driver({.dataFolder = Pristine(), .seed = 3, .now = kNow});
        for (const std::string& line : std::initializer_list<std::string>{
                 "start", "click AgreeBtn", "until 5 scene Guide", "until 20 Tip4", "click Tip4", "type Input 慕容云",
                 "click SubmitBtn", "until 5 scene Home", "quit", "include " + lateGame.string()}) {
            driver.Run(line);
        }
        const auto heroes = FromJson<std::vector<std::string>>(driver.Run("get myBattleArray"));
        for (const StoredKey& key : StoredKeys()) {
            if (!key.json.empty()) driver.Run(fmt::format("set {} {}", NameOf(key), ValueOf(key, heroes)));
        }
        for (const char* line : {"start", "click LoginBtn", "until 5 scene Home", "wait 2", "quit"}) driver.Run(line);
        accountId_ = FromJson<UserInfo>(driver.Run("get userInfo")).id;
    }

    static fs::path Pristine() { return folder_->Path() / "pristine"; }
    static fs::path Copy(const std::string& name) {
        fs::path copy = folder_->Path() / name;
        fs::copy(Pristine(), copy, fs::copy_options::recursive);
        return copy;
    }
    // Without its account record the device no longer knows whose save it holds, and the player chooses a role
    // again; with a damaged consent the player is asked again.
    static void GoHome(const fs::path& device, std::string_view damagedKey = {}) {
        Driver driver({.dataFolder = device, .seed = 4, .now = kNow + 60});
        driver.Run("start");
        if (damagedKey != StoreKey::kUserInfo) {
            const bool asked = driver.Device().GetEngine().FindActive("AgreementPopup");
            for (const char* line : {asked ? "click AgreeBtn" : "click LoginBtn", "until 5 scene Home", "wait 2"}) {
                driver.Run(line);
            }
        }
        driver.Run("quit");
    }

    static inline std::optional<TemporaryFolder> folder_{std::in_place};
    static inline std::string madeWithout_;  // why the save could not be made
    static inline int accountId_ = 0;
    static inline Texts saved_;      // as the launch left it
    static inline Texts untouched_;  // after another launch of that save
};

// So that every key that the game stores is damaged below.
TEST_F(DamagedSave, HoldsEveryListedKeyWithAValueThatTheGameReads) {
    for (const StoredKey& key : StoredKeys()) {
        const std::string fullKey = IsGlobal(key.name) ? NameOf(key) : fmt::format("{}:{}", accountId_, NameOf(key));
        EXPECT_TRUE(saved_.contains(fullKey)) << fullKey << " is listed and not stored";
    }
    std::vector<std::string> unlisted;
    std::vector<std::string> putAside;
    for (const auto& [key, text] : untouched_) {
        if (!IsStoredKeyListed(key)) unlisted.push_back(key);
        if (key.starts_with(StoreKey::kSidePrefix)) putAside.push_back(key);
    }
    EXPECT_THAT(unlisted, IsEmpty());
    EXPECT_THAT(putAside, IsEmpty()) << "a listed value is not of its key's shape";
}

class DamagedKeyTest : public DamagedSave, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedKeyTest, TheGameGoesHomeLosesNothingElseAndKeepsTheDamagedText) {
    const Damage& damage = GetParam();
    for (const auto& entry : saved_) {
        const std::string& key = entry.first;
        SCOPED_TRACE(key);
        const std::string damaged = damage.apply(entry.second);
        const fs::path device = Copy(fmt::format("{}-{}", damage.name, key));
        WriteStore(device, key, damaged);
        try {
            GoHome(device, key);
        } catch (const DriveError& error) {
            ADD_FAILURE() << error.what();
            continue;
        }
        const Texts after = ReadStore(device);
        fs::remove_all(device);

        const bool kept = std::ranges::any_of(after, [&](const auto& entry) {
            return entry.second == damaged &&
                   (entry.first == key || entry.first.starts_with(fmt::format("{}{}", StoreKey::kSidePrefix, key)));
        });
        EXPECT_TRUE(kept) << "the damaged text is gone";
        for (const auto& [other, text] : saved_) {
            if (other == key) continue;
            ASSERT_TRUE(after.contains(other)) << other << " is gone";
            // A launch may write anew what changes with time, such as the clock it saw last; and the storage
            // credentials are fetched anew whenever the game finds them wanting, so they may be replaced by others
            // that it can use.
            if (other == StoreKey::kStsData) {
                EXPECT_TRUE(after.at(other) == text || AreCompleteCredentials(after.at(other)))
                    << other << " was replaced by " << after.at(other);
            } else if (untouched_.at(other) == text) {
                EXPECT_EQ(after.at(other), text) << other << " was changed";
            }
            EXPECT_FALSE(after.contains(std::string(StoreKey::kSidePrefix) + other)) << other << " was put aside";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachKey, DamagedKeyTest, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& damage) { return std::string(damage.param.name); });

}  // namespace
}  // namespace kelmora
