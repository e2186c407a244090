/*
 * Turns a request for a reward into either a short wait or a rewarded ad. Exec joins payment and
 * display into one action and hands it to Skip or Load; Load keeps it in requests_ under a fresh
 * id until OnAdEvent reports on that ad. The loading_ flag admits one request at a time, so each
 * way out of the loading phase has to pass through EndLoading.
 */
#include "game/online/AdSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/foundation/Common.h"
#include "game/foundation/UtilStore.h"
#include "game/model/Player.h"
#include "game/model/RefreshData.h"

namespace kelmora {
namespace {

constexpr std::int64_t kNewAccountSeconds = 5 * 24 * 60 * 60;
constexpr int kRewardsPerDay = 20;  // ads are skipped once the count is beyond this, not when it is reached
constexpr int kRewardCount = 9;
constexpr double kSetUpDelay = 0.1;
constexpr double kSetUpPatience = 10;
constexpr double kSkipSeconds = 1;
constexpr std::string_view kNotReadyText = "广告还未准备好，请稍后再试";

StorePlatform& Platform() {
    return Engine::Current().Service<StorePlatform>();
}

void Toast(std::string_view text) {
    Player::Current().notices.ShowMsg(text);
}

RefreshData TodaysRewards() {
    return RefreshData::Get("adRefreshTimes", kRewardsPerDay);
}

std::optional<std::string_view> ReasonToSkip() {
    // An account counts as new for 432000 seconds by the device's clock; at exactly five days old
    // it no longer does.
    if (DeviceNow() - kNewAccountSeconds < Util::GetUserInfo().createTime.unixSeconds) return "新游福利，广告限免";
    if (TodaysRewards().currentTimes > kRewardsPerDay) return "今日广告已达标，自动跳过";
    return std::nullopt;
}

AdConfig MakeConfig() {
    const Common& settings = Common::Current();
    return {
        .mediaId = settings.adMediaId,
        .mediaName = "玄枢无限",
        .mediaKey = settings.adMediaKey,
        .mediaVersion = "1",
        .channel = "pavilo",
        .clientId = settings.paviloClientId,
        .privacy = {
            .phoneState = true, .wifiState = true, .externalStorage = true, .installedApps = true, .deviceId = true}};
}

AdRequest MakeRequest() {
    // Pick needs at least one id, which Load makes sure of before it calls this.
    return {.spaceId = IdRandom().Pick(Common::Current().androidAdIds),
            .rewardName = "奖励",
            .rewardCount = kRewardCount,
            .userId = std::to_string(Util::GetUserId()),
            .extra = "{}"};
}

}  // namespace

void AdSystem::Start() {
    SetUpSoon();
}

void AdSystem::Exec(Action pay, Tracked& view, Action show) {
    // The exchange tests and sets the flag in one step. A second call returns here, and its
    // actions are dropped.
    if (std::exchange(loading_, true)) return;
    loadingScreenEvent.Raise(true);

    // Handle lets the action find out, when it finally runs, whether the view still exists; a
    // plain reference could dangle by then.
    Action reward = [pay = std::move(pay), view = Handle<Tracked>(view), show = std::move(show)] {
        if (pay) pay();
        if (view && show) show();
    };
    const auto reason = ReasonToSkip();
    StartRoutine(reason ? Skip(*reason, std::move(reward)) : Load(std::move(reward)));
}

void AdSystem::SetUpSoon() {
    After(kSetUpDelay, [] { Platform().SetUpAds(MakeConfig()); });
}

// The reason may be held as a view across the wait because ReasonToSkip returns string literals.
Routine AdSystem::Skip(std::string_view reason, Action reward) {
    Toast(reason);
    // The screen goes down at once, but loading_ stays set for the second's wait, so further taps
    // are still ignored.
    loadingScreenEvent.Raise(false);
    co_await Seconds(kSkipSeconds);
    // Comes before the reward, so that a reward which calls Exec itself is not turned away.
    EndLoading();
    reward();
}

Routine AdSystem::Load(Action reward) {
    if (!Platform().AreAdsSetUp()) {
        SetUpSoon();
        // The deadline is fixed when the lambda is made, ten seconds from now, and is not moved by
        // later checks.
        const auto settled = [deadline = Engine::Current().Time() + kSetUpPatience] {
            return Platform().AreAdsSetUp() || Engine::Current().Time() >= deadline;
        };
        co_await Until(settled);
    }
    // The wait also ends at the deadline, so the set-up has to be checked again.
    if (!Platform().AreAdsSetUp() || Common::Current().androidAdIds.empty()) co_return FailToLoad();

    const int id = ++lastRequestId_;
    // OnAdEvent looks the request up by this id, so the entry has to be there before the ad's
    // first event.
    requests_[id] = {Platform().LoadAd(MakeRequest(), std::bind_front(&AdSystem::OnAdEvent, this, id)),
                     std::move(reward)};
}

void AdSystem::OnAdEvent(int requestId, AdEvent event) {
    switch (event) {
        case AdEvent::Loaded:
            Guarded("showing an ad", [&] { requests_.at(requestId).ad->Show(); });
            // Loading ends when the ad is shown, not when it closes; the next Exec may therefore
            // start while this entry is still in the map.
            EndLoading();
            break;
        case AdEvent::LoadFailed:
            requests_.erase(requestId);
            FailToLoad();
            break;
        case AdEvent::RewardVerified:
            // Taking the action out first leaves an empty one behind, so a repeated event neither
            // pays nor counts again. Skipped ads never come through here and do not add to the
            // day's count.
            if (const Action reward = std::exchange(requests_.at(requestId).reward, nullptr)) {
                reward();
                TodaysRewards().CountOne();
            }
            break;
        case AdEvent::RewardRefused: break;
        case AdEvent::PlaybackFailed: Toast(kNotReadyText); break;
        case AdEvent::Clicked: Log::Error("激励视频 点击"); break;
        case AdEvent::Closed: requests_.erase(requestId); break;
    }
}

void AdSystem::FailToLoad() {
    Toast(kNotReadyText);
    EndLoading();
}

void AdSystem::EndLoading() {
    loadingScreenEvent.Raise(false);
    loading_ = false;
}

}  // namespace kelmora
