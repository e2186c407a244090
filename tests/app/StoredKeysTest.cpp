#include <gtest/gtest.h>

#include "drive/StoredKeys.h"

namespace kelmora {
namespace {

TEST(StoredKeysTest, ListsTheGameKeysOfAnAccountGlobalOnesAndTheirSideKeysAndNothingElse) {
    const std::pair<std::string_view, bool> cases[] = {
        {"123:myAsset", true},
        {"0:myAsset", true},
        {"userInfo", true},
        {"stsData", true},
        {"unreadable:123:myAsset", true},
        {"unreadable:123:myAsset:2", true},
        {"unreadable:userInfo", true},
        {"unreadable:stsData:3", true},
        {"123:ArenaTimesAwards_20260105", true},
        {"unreadable:123:ArenaTimesAwards_20260105:2", true},
        // A global key belongs to no account, and an account's key is never global.
        {"123:userInfo", false},
        {"unreadable:123:stsData", false},
        {"myAsset", false},
        {"123:newRecord", false},
        {"unreadable:123:newRecord", false},
        {"abc:myAsset", false},
        {":myAsset", false},
        {"123:myAsset:2", false},
        {"unreadable:123:myAsset:two", false},
        // A season's key takes its last day as eight digits, and only a season's key does.
        {"123:ArenaTimesAwards_", false},
        {"123:ArenaTimesAwards_2026010", false},
        {"123:ArenaTimesAwards_202601050", false},
        {"123:ArenaTimesAwards_2026O105", false},
        {"123:myAsset20260105", false},
    };
    for (const auto& [key, listed] : cases) EXPECT_EQ(IsStoredKeyListed(key), listed) << key;
}

}  // namespace
}  // namespace kelmora
