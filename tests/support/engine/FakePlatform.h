// A store platform that answers as the test has told it to, in the frame after each call, and whose ads do only what
// the test says. Install it with engine.Install<StorePlatform, FakePlatform>().
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/io/StorePlatform.h"

namespace kelmora {

class FakePlatform final : public StorePlatform, public Tracked {
public:
    struct AdRecord {
        AdRequest request;
        Answer<AdEvent> listener;
        bool shown = false;
        bool disposed = false;

        void Report(AdEvent event) const {
            if (!disposed) listener(event);
        }
    };

    FakePlatform();

    AdRecord& LastAd() { return *ads.at(ads.size() - 1); }

    void SetUpLogin(const std::string& clientId) override { loginClientId = clientId; }
    void SignIn(Tracked& owner, Answer<PlatformProfile> signedIn, Answer<PlatformError> failed) override;
    void CheckCompliance(Tracked& owner, const std::string& gameId, const std::string& openId,
                         Answer<ComplianceResult> answer) override;
    void EnterGame() override { entered = true; }
    void SetUpAds(const AdConfig& config) override { adConfig = config; }
    bool AreAdsSetUp() const override { return adConfig && adSetUpFinishes; }
    std::unique_ptr<RewardedAd> LoadAd(const AdRequest& request, Answer<AdEvent> listener) override;
    void PromptUpdate() override { ++updatePrompts; }

    // The script.
    PlatformProfile profile{"open-id", "道友"};
    std::optional<PlatformError> signInError;
    ComplianceResult compliance;
    bool adSetUpFinishes = true;

    // What the game asked for.
    std::string loginClientId;
    int signIns = 0;
    std::vector<std::string> checkedOpenIds;
    bool entered = false;
    std::optional<AdConfig> adConfig;
    std::vector<std::shared_ptr<AdRecord>> ads;
    int updatePrompts = 0;

private:
    std::unique_ptr<Event<>> due_ = std::make_unique<Event<>>();
};

}  // namespace kelmora
