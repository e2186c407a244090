// The store platform, as an engine service: signing in, the age and play-time check, rewarded ads and the update
// prompt. Every answer arrives on the main thread in a later frame than its call. An answer is for an `owner`, and is
// dropped when the owner has gone by then.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"

namespace kelmora {

struct PlatformError {
    // A failure that the platform itself did not report, and whose message is therefore for the player.
    static constexpr int kForeign = 0;
    static constexpr int kCancelled = 80002;

    int code = kForeign;
    std::string message;
};

struct PlatformProfile {
    std::string openId;
    std::string name;
};

struct ComplianceResult {
    static constexpr int kPassed = 500;
    static constexpr int kDismissed = 9002;

    int code = kPassed;
    std::string message;
};

// What the ad service may learn about the device. It is given no location, IMEI, advertising id or user of our own.
struct AdPrivacy {
    bool location = false;
    bool phoneState = false;
    bool wifiState = false;
    bool externalStorage = false;
    bool installedApps = false;
    bool deviceId = false;
};

struct AdConfig {
    std::int64_t mediaId = 0;
    std::string mediaName;
    std::string mediaKey;
    std::string mediaVersion;
    std::string channel;
    std::string clientId;
    bool debugLog = false;
    AdPrivacy privacy;
};

struct AdRequest {
    int spaceId = 0;
    std::string rewardName;
    int rewardCount = 0;
    std::string userId;
    std::string extra;
};

enum class AdEvent { Loaded, LoadFailed, RewardVerified, RewardRefused, PlaybackFailed, Clicked, Closed };

// One ad, from its loading to its closing. Destroying it disposes of it, which its own listener may do.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;

    // Once it has loaded.
    virtual void Show() = 0;
};

class StorePlatform {
public:
    template <class T>
    using Answer = std::function<void(const T&)>;

    virtual ~StorePlatform() = default;

    virtual void SetUpLogin(const std::string& clientId) = 0;
    // Signs in and fetches the profile; one of the two answers comes.
    virtual void SignIn(Tracked& owner, Answer<PlatformProfile> signedIn, Answer<PlatformError> failed) = 0;
    // The check never offers to switch accounts.
    virtual void CheckCompliance(Tracked& owner, const std::string& gameId, const std::string& openId,
                                 Answer<ComplianceResult> answer) = 0;
    virtual void EnterGame() = 0;

    virtual void SetUpAds(const AdConfig& config) = 0;
    virtual bool AreAdsSetUp() const = 0;
    // The listener hears of the ad for as long as the ad exists.
    [[nodiscard]] virtual std::unique_ptr<RewardedAd> LoadAd(const AdRequest& request, Answer<AdEvent> listener) = 0;

    virtual void PromptUpdate() = 0;
};

}  // namespace kelmora
