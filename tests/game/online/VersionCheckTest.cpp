/*
 * Checks that GetVersion turns dotted version names into values that compare by number, and gives
 * nothing for malformed names.
 */
#include <gtest/gtest.h>

#include "game/online/VersionCheck.h"

namespace kelmora {
namespace {

using VersionCheck::GetVersion;

TEST(VersionCheckTest, VersionsCompareFieldByField) {
    const std::pair<const char*, const char*> olderThanNewer[] = {
        {"1.2.10", "1.3.0"}, {"1.9.9", "2.0"}, {"1.2", "1.10"}, {"1.0.9", "1.0.10"}, {"0.9.99", "1"}};
    for (const auto& [older, newer] : olderThanNewer) EXPECT_LT(GetVersion(older), GetVersion(newer)) << older;
    // Missing trailing fields count as zero.
    EXPECT_EQ(GetVersion("2.0.0"), GetVersion("2"));
}

TEST(VersionCheckTest, ANameThatIsNoVersionIsNone) {
    // Every character must belong to a number or a separating dot; the last name fails by its
    // size.
    for (const char* name : {"", "1.x", "1..2", "1.2.", ".1", "-1", "+1", " 1", "1.2 beta", "99999999999"}) {
        EXPECT_EQ(GetVersion(name), std::nullopt) << name;
    }
}

}  // namespace
}  // namespace kelmora
