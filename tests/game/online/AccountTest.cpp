#include "game/online/Account.h"
#include "support/game/StoreFixture.h"

namespace kelmora {
namespace {

using AccountTest = StoreFixture;

TEST_F(AccountTest, OnlyAPlayerWithoutALeaderIsSentToMakeOne) {
    EXPECT_EQ(Account::PendingScene(), "Guide");
    const std::pair<const char*, std::optional<std::string_view>> kFlags[] = {
        {"false", "Guide"}, {"true", std::nullopt}, {"=", std::nullopt}, {"[1]", std::nullopt}};
    for (const auto& [flag, scene] : kFlags) {
        PlantText(StoreKey::kGuideFlag, flag);
        EXPECT_EQ(Account::PendingScene(), scene) << flag;
    }
}

}  // namespace
}  // namespace kelmora
