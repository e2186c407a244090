// A late-game save with one stored value damaged at a time, in each of the ways a disk or a hand editor damages one:
// the game starts and goes home, loses nothing else, and keeps the damaged text where the next save cannot reach it.
#include <map>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "engine/core/AssetFolder.h"
#include "engine/io/PreferenceStore.h"
#include "game/foundation/UtilScramble.h"
#include "game/foundation/UtilStore.h"
#include "support/engine/TemporaryFolder.h"

namespace kelmora {
namespace {

namespace fs = std::filesystem;
using Texts = std::map<std::string, std::string>;

constexpr std::string_view kSideKeyPrefix = "unreadable:";
constexpr std::int64_t kNow = 1'767'268'800;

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

// The late-game save, after some play, and what a launch that goes home makes of it untouched.
class DamagedKeyTest : public testing::TestWithParam<Damage> {
protected:
    static void SetUpTestSuite() {
        const fs::path lateGame = AssetFolder::Root().parent_path() / "scenarios/late-game.txt";
        Driver driver({.dataFolder = Pristine(), .seed = 3, .now = kNow});
        for (const std::string& line : std::initializer_list<std::string>{
                 "start", "click AgreeBtn", "until 5 scene Guide", "until 20 Tip4", "click Tip4", "type Input 慕容云",
                 "click SubmitBtn", "until 5 scene Home", "quit", "include " + lateGame.string(), "start",
                 "click LoginBtn", "until 5 scene Home", "monkey 4500", "quit",
                 // What a short play seldom writes.
                 R"(set settingData {"musicVolume":0.2,"soundEffectVolume":0.8})",
                 R"(set adRefreshTimes {"date":"20260101","maxTimes":5,"currentTimes":1,"resetTimes":0,"data":null})",
                 "set cheatCount 0"}) {
            driver.Run(line);
        }
        saved_ = ReadStore(Pristine());
        GoHome(Copy("untouched"));
        untouched_ = ReadStore(folder_->Path() / "untouched");
    }
    static void TearDownTestSuite() { folder_.reset(); }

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
    static inline Texts saved_;      // as play left it
    static inline Texts untouched_;  // after a launch of that save
};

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
                   (entry.first == key || entry.first.starts_with(fmt::format("{}{}", kSideKeyPrefix, key)));
        });
        EXPECT_TRUE(kept) << "the damaged text is gone";
        for (const auto& [other, text] : saved_) {
            if (other == key) continue;
            ASSERT_TRUE(after.contains(other)) << other << " is gone";
            if (untouched_.at(other) == text) {
                EXPECT_EQ(after.at(other), text) << other << " was changed";
            }
            EXPECT_FALSE(after.contains(std::string(kSideKeyPrefix) + other)) << other << " was put aside";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachKey, DamagedKeyTest, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& damage) { return std::string(damage.param.name); });

}  // namespace
}  // namespace kelmora
