/*
 * Drives the ad system through a fake platform whose ads do nothing until a test reports their
 * events. Ask makes a request with two callbacks, one that pays and one that belongs to a view;
 * Play makes a request and then reports events on the newest ad. The results are read from the two
 * counters, the day's tally, the toasts and the loading screen.
 */
#include "game/foundation/Common.h"
#include "game/model/RefreshData.h"
#include "game/online/AdSystem.h"
#include "support/engine/FakePlatform.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr const char* kNotReady = "广告还未准备好，请稍后再试";

class AdSystemTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        Wait(0.2);
    }

    void AddSystems(Object& manager) override {
        auto& ads = manager.AddComponent<AdSystem>();
        ads.loadingScreenEvent.Subscribe(ads, [this](bool shown) { loadingScreen = shown; });
    }

    void Ask() {
        player->System<AdSystem>().Exec([this] { ++paid; }, *view, [this] { ++shownInView; });
    }

    void Play(std::initializer_list<AdEvent> events) {
        Ask();
        for (const AdEvent event : events) platform.LastAd().Report(event);
    }

    static RefreshData Today() { return RefreshData::Get("adRefreshTimes", 20); }

    // Member initialisers run before SetUp, so the settings and the fake platform are in place
    // when the player and its systems are built.
    Common& settings = engine.Install<Common>();
    FakePlatform& platform = engine.Install<StorePlatform, FakePlatform>();
    Handle<Object> view = engine.Root().AddChild("View");
    bool loadingScreen = false;
    int paid = 0;
    int shownInView = 0;
};

TEST_F(AdSystemTest, AWatchedAdPaysAndCountsOnce) {
    settings.androidAdIds = {42};
    Ask();
    // Dropped, because the first request is still under way: one ad, and later one payment.
    Ask();
    ASSERT_EQ(platform.ads.size(), 1u);
    FakePlatform::AdRecord& ad = platform.LastAd();
    EXPECT_EQ(ad.request.spaceId, 42);
    EXPECT_TRUE(loadingScreen);

    ad.Report(AdEvent::Loaded);
    EXPECT_TRUE(ad.shown);
    EXPECT_FALSE(loadingScreen);

    // The platform may report a reward twice; the second report neither pays nor counts. Closing
    // disposes of the ad.
    for (const AdEvent event : {AdEvent::RewardVerified, AdEvent::RewardVerified, AdEvent::Closed}) ad.Report(event);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(shownInView, 1);
    EXPECT_EQ(Today().currentTimes, 1);
    EXPECT_TRUE(ad.disposed);
}

// Five requests but four ads, since the last finds no ad id to load. A failed load, a failed
// playback and the missing id bring one toast each, while an ad that the player closes early or
// whose reward is refused ends without a word.
TEST_F(AdSystemTest, NothingButAVerifiedRewardPays) {
    Play({AdEvent::Loaded, AdEvent::Closed});
    Play({AdEvent::Loaded, AdEvent::RewardRefused, AdEvent::Closed});
    EXPECT_THAT(notices.toasts, IsEmpty());
    Play({AdEvent::LoadFailed});
    Play({AdEvent::Loaded, AdEvent::PlaybackFailed});
    settings.androidAdIds.clear();
    Ask();

    EXPECT_EQ(platform.ads.size(), 4u);
    EXPECT_THAT(notices.toasts, ElementsAre(kNotReady, kNotReady, kNotReady));
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(Today().currentTimes, 0);
    EXPECT_FALSE(loadingScreen);
}

TEST_F(AdSystemTest, ALateRewardIsPaidButTouchesNoClosedView) {
    Play({AdEvent::Loaded});
    view->Destroy();
    platform.LastAd().Report(AdEvent::RewardVerified);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(shownInView, 0);
}

TEST_F(AdSystemTest, ANewAccountIsSparedForFiveDays) {
    UserInfo account = Util::GetUserInfo();
    // One second short of five days old, so still spared.
    account.createTime = {kStartTime - 5 * kDay + 1};
    Util::SetStore(StoreKey::kUserInfo, account, StoreScope::Global);

    Ask();
    EXPECT_FALSE(loadingScreen);
    Wait(0.9);
    // The first request is still waiting to pay, so this one is dropped and paid ends at 1, not 2.
    Ask();
    EXPECT_EQ(paid, 0);
    Wait(2);
    EXPECT_EQ(paid, 1);
    EXPECT_THAT(notices.toasts, ElementsAre("新游福利，广告限免"));
    EXPECT_EQ(Today().currentTimes, 0);

    // Now the account is exactly five days old, and an ad is loaded again.
    clock.Set(kStartTime + 1);
    Ask();
    EXPECT_EQ(platform.ads.size(), 1u);
}

TEST_F(AdSystemTest, TheRestOfADayIsSparedAfterTheTwentyFirstReward) {
    // With 20 counted an ad is still shown; its reward makes 21, and from then on requests are
    // paid without one, after a short delay. The next day starts from nothing.
    Today().Count(20);
    Play({AdEvent::Loaded, AdEvent::RewardVerified, AdEvent::Closed});
    Ask();
    Wait(1.1);
    EXPECT_EQ(paid, 2);
    EXPECT_EQ(platform.ads.size(), 1u);
    EXPECT_THAT(notices.toasts, ElementsAre("今日广告已达标，自动跳过"));

    clock.Advance(kDay);
    Ask();
    EXPECT_EQ(platform.ads.size(), 2u);
}

TEST_F(AdSystemTest, WaitsTenSecondsForTheSetUp) {
    platform.adSetUpFinishes = false;
    Ask();
    // 9.9 and 0.2 seconds straddle the limit of ten, after which the request is given up with a
    // toast.
    Wait(9.9);
    EXPECT_TRUE(loadingScreen);
    Wait(0.2);
    EXPECT_FALSE(loadingScreen);
    EXPECT_THAT(notices.toasts, ElementsAre(kNotReady));

    // A request still within its ten seconds goes on by itself once the set-up is done.
    Ask();
    Wait(5);
    EXPECT_THAT(platform.ads, IsEmpty());
    platform.adSetUpFinishes = true;
    Step();
    EXPECT_EQ(platform.ads.size(), 1u);
}

}  // namespace
}  // namespace kelmora
