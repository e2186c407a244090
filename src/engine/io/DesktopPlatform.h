// What stands in for the store platform on a desktop. It signs in with an open id of the device's own, lets everyone
// pass the compliance check, and leaves the look of its ad and its update prompt to a presenter.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/io/StorePlatform.h"

namespace kelmora {

// An engine service that the screens provide. Without one, no ad loads.
class PlatformPresenter {
public:
    virtual ~PlatformPresenter() = default;

    // Shows a short countdown that can be closed early. `ended` is called once, with whether it ran to its end.
    virtual void ShowAd(std::function<void(bool watched)> ended) = 0;
    virtual void ShowUpdatePrompt() = 0;
};

class DesktopPlatform final : public StorePlatform, public Tracked {
public:
    // The open id is the account's secret. It is drawn at the first sign-in and kept in the file "open-id" of the data
    // folder; `openId`, when not empty, is used in its place.
    explicit DesktopPlatform(const std::filesystem::path& dataFolder, std::string openId = {});

    void SetUpLogin(const std::string& /*clientId*/) override {}
    void SignIn(Tracked& owner, Answer<PlatformProfile> signedIn, Answer<PlatformError> failed) override;
    void CheckCompliance(Tracked& owner, const std::string& gameId, const std::string& openId,
                         Answer<ComplianceResult> answer) override;
    void EnterGame() override {}

    void SetUpAds(const AdConfig& /*config*/) override { adsSetUp_ = true; }
    bool AreAdsSetUp() const override { return adsSetUp_; }
    std::unique_ptr<RewardedAd> LoadAd(const AdRequest& request, Answer<AdEvent> listener) override;

    void PromptUpdate() override;

private:
    class Ad;

    struct DueAnswer {
        Handle<Tracked> owner;
        std::function<void()> give;
    };

    template <class T>
    void AnswerLater(Tracked& owner, Answer<T> answer, T value);
    void GiveDueAnswers();
    std::string DeviceOpenId() const;

    std::filesystem::path openIdFile_;
    std::string chosenOpenId_;
    std::vector<DueAnswer> due_;
    bool adsSetUp_ = false;
};

}  // namespace kelmora
