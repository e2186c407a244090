/*
 * Tests sign-in and rewarded ads on the desktop platform. Answers arrive through callbacks, so the
 * helpers step the engine once after a request before they look at the result. Sign-in is tried
 * with a new platform object each time, as if the game were launched again on the same data
 * folder. Ads go through a presenter that the test controls, which lets it end an ad when and how
 * it likes.
 */
#include "engine/core/Log.h"
#include "engine/io/DesktopPlatform.h"
#include "support/engine/EngineFixture.h"
#include "support/engine/TemporaryFolder.h"

namespace kelmora {
namespace {

using testing::ElementsAre;

struct HeldPresenter final : PlatformPresenter {
    // Keeps the callback instead of showing anything, so the ad stays open until the test calls
    // endAd.
    void ShowAd(std::function<void(bool)> ended) override { endAd = std::move(ended); }
    void ShowUpdatePrompt() override {}

    std::function<void(bool)> endAd;
};

class DesktopPlatformTest : public EngineFixture {
protected:
    // The open id that a launch signs in with.
    std::string SignIn(const std::filesystem::path& dataFolder, std::string chosen = {}) {
        DesktopPlatform launch(dataFolder, std::move(chosen));
        // Stays in place if neither callback runs, so a lost answer differs from a failed one. The
        // platform object and this string both live past the Step that delivers the answer.
        std::string outcome = "no answer";
        launch.SignIn(
            launch, [&](const PlatformProfile& profile) { outcome = profile.openId; },
            [&](const PlatformError&) { outcome = "failed"; });
        Step();
        return outcome;
    }

    std::unique_ptr<RewardedAd> LoadAd() {
        auto ad = platform.LoadAd({}, [this](AdEvent event) { events.push_back(event); });
        Step();
        return ad;
    }

    TemporaryFolder folder;
    DesktopPlatform platform{folder.Path()};
    std::vector<AdEvent> events;
};

TEST_F(DesktopPlatformTest, EachDeviceKeepsItsOwnOpenId) {
    const std::string own = SignIn(folder.Path());
    EXPECT_GE(own.size(), 32u);
    // An id given at launch wins for that launch but does not replace the stored one, as the next
    // sign-in shows.
    EXPECT_EQ(SignIn(folder.Path(), "carried-over"), "carried-over");
    EXPECT_EQ(SignIn(folder.Path()), own);
    EXPECT_NE(SignIn(folder.Path() / "another"), own);

    const LogCapture log;
    // A data folder that cannot be used must end in the error callback, not in an exception or a
    // new id that would be lost.
    EXPECT_EQ(SignIn(folder.Path() / "open-id" / "unwritable"), "failed");
}

TEST_F(DesktopPlatformTest, OnlyAnAdWatchedToItsEndRewards) {
    // No presenter is installed yet, so loading has to fail. This must stay ahead of the Install
    // below.
    LoadAd();
    EXPECT_THAT(std::exchange(events, {}), ElementsAre(AdEvent::LoadFailed));

    const auto& presenter = engine.Install<PlatformPresenter, HeldPresenter>();
    const auto play = [&](bool watched, bool disposed) {
        auto ad = LoadAd();
        ad->Show();
        // The ad is destroyed while it is still showing. The presenter's callback runs afterwards,
        // and must neither reach the destroyed object nor report a reward.
        if (disposed) ad.reset();
        presenter.endAd(watched);
        Step();
        // Hands over the events and leaves the list empty, so each play is judged by its own.
        return std::exchange(events, {});
    };
    EXPECT_THAT(play(true, false), ElementsAre(AdEvent::Loaded, AdEvent::RewardVerified, AdEvent::Closed));
    // An ad broken off early still reports that it closed, but without RewardVerified.
    EXPECT_THAT(play(false, false), ElementsAre(AdEvent::Loaded, AdEvent::Closed));
    EXPECT_THAT(play(true, true), ElementsAre(AdEvent::Loaded));
}

}  // namespace
}  // namespace kelmora
