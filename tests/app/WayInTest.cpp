// The way into the real game, where a scenario script cannot look.
#include <gtest/gtest.h>

#include "drive/Driver.h"

namespace kelmora {
namespace {

TEST(WayInTest, TheFirstRunConfirmsTheTimeWithNoChangeOfFocus) {
    constexpr std::int64_t kStart = 1'767'268'800;
    Driver driver({.now = kStart});
    for (const char* line : {"start", "click AgreeBtn", "until 5 scene Guide", "wait 1"}) driver.Run(line);
    const std::int64_t confirmed = std::stoll(driver.Run("get now"));
    EXPECT_GE(confirmed, kStart);
    EXPECT_LT(confirmed, kStart + 5);
}

}  // namespace
}  // namespace kelmora
