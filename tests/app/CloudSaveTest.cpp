// Several games on one server: what a player keeps across devices, and across the server's absence.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "engine/io/Files.h"
#include "server/EmbeddedServer.h"
#include "server/Operator.h"
#include "support/engine/TemporaryFolder.h"

namespace kelmora {
namespace {

using testing::HasSubstr;

// Shared by the server's clock and the devices, so that they start from the same time.
constexpr std::int64_t kStart = 1'767'268'800;

// The devices of a test share one server and no folder; giving the second the first one's open id
// makes both the same player.
class CloudSaveTest : public testing::Test {
protected:
    // A device of its own, with its own seed, so that no two make the same device id.
    Driver Device(std::uint64_t seed, std::string openId = {}) {
        return Driver({.seed = seed, .now = kStart, .serverUrl = server.Url(), .openId = std::move(openId)});
    }

    static void Run(Driver& device, std::initializer_list<std::string_view> lines) {
        for (const std::string_view line : lines) device.Run(line);
    }

    // The first launch, to the home view.
    static void BeginAsNewPlayer(Driver& device) {
        Run(device, {"start", "click AgreeBtn", "until 5 scene Guide", "until 20 Tip4", "click Tip4",
                     "type Input 慕容云", "click SubmitBtn", "until 5 scene Home", "wait 0.5"});
    }

    // Throws when the file cannot be read, so the device must have made it already. Newlines at
    // the end are cut: in "abc" plus a newline the last other character is at 2, so the text is
    // erased from 3 on.
    static std::string OpenIdOf(Driver& device) {
        std::string openId = ReadWholeFile(device.Device().DataFolder() / "open-id").value();
        openId.erase(openId.find_last_not_of('\n') + 1);
        return openId;
    }

    // Members are destroyed in reverse, so the server ends before the clock and the folder that it
    // was given.
    TemporaryFolder folder;
    ManualClock serverClock{kStart};
    server::EmbeddedServer server{{.dataFolder = folder.Path()}, serverClock};
};

TEST_F(CloudSaveTest, ASecondDeviceRestoresTheFirstOnesProgressAndAGiftCodePaysOnce) {
    Driver first = Device(1);
    BeginAsNewPlayer(first);
    Run(first, {R"(set myAsset {"jade":321})", "quit"});
    EXPECT_FALSE(std::filesystem::exists(first.Device().DataFolder() / "data.txt"));

    // Its folder is its own, so the name and the 321 jade that it shows must have come by way of
    // the server.
    Driver second = Device(2, OpenIdOf(first));
    Run(second, {"start", "click AgreeBtn", "until 5 scene Roles", "until 2 \"慕容云\"", "click Btn",
                 "until 5 scene Home", "wait 0.5", R"(expect "321")", R"(expect "慕容云")"});

    // Made while the server runs on the same folder. The 321 jade and the gift's 50 make 371, and
    // the second try must leave it at 371.
    server::Operator(folder.Path()).AddGiftCode("SPRING", {{"Jade", 50}});
    const auto redeem = [&second] {
        Run(second, {"click GiftCodeBtn", "type Input SPRING", "click SubmitBtn", "wait 0.5"});
    };
    Run(second, {"click AvatarBtn"});
    redeem();
    Run(second, {R"(until 1 "恭喜您获得")", "tap 10 700"});
    EXPECT_THAT(second.Run("get myAsset"), HasSubstr(R"("jade":371)"));
    redeem();
    Run(second, {R"(expect "该礼包已经领取过了")"});
    EXPECT_THAT(second.Run("get myAsset"), HasSubstr(R"("jade":371)"));
}

TEST_F(CloudSaveTest, WithTheServerAwayTheGameGoesOnAndItsProgressReachesTheCloudOnceItIsBack) {
    Driver first = Device(1);
    BeginAsNewPlayer(first);

    server.Stop();
    Run(first, {"click Nav/Follower", "until 2 scene Follower", "click Nav/Home", "until 2 scene Home",
                R"(set myAsset {"jade":555})", "pause", "resume", "wait 1", R"(expect "慕容云")"});
    EXPECT_THAT(first.Run("get myAsset"), HasSubstr("555"));
    // The first device keeps the address it was given when made, so the server has to come back at
    // that same one.
    server.Start();
    // The one step that the first device takes after the server's return, so the 555 jade set
    // during the absence must be in the cloud by its end.
    Run(first, {"quit"});

    Driver second = Device(2, OpenIdOf(first));
    Run(second, {"start", "click AgreeBtn", "until 5 scene Roles", "click Btn", "until 5 scene Home", "wait 0.5",
                 R"(expect "555")"});
}

}  // namespace
}  // namespace kelmora
