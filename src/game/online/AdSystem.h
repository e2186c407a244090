// Paying for something with a rewarded ad. A new account, and a player who has watched enough for one day, is spared
// the ad and rewarded a second later. It lives beside the Player, on the manager's object.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/io/StorePlatform.h"

namespace kelmora {

class AdSystem final : public Component {
public:
    using Action = std::function<void()>;

    AdSystem() = default;
    AdSystem(const AdSystem&) = delete;

    // The reward comes at most once, and never inside this call; a call while an ad is loading is ignored. `pay` runs
    // even when the view has closed meanwhile, so it must not capture the view. `show` follows if the view still lives.
    void Exec(Action pay, Tracked& view, Action show);
    // For a reward that means nothing without its view.
    void Exec(Tracked& view, Action reward) { Exec({}, view, std::move(reward)); }

    // Whether the loading screen should be up.
    Event<bool> loadingScreenEvent;

private:
    struct Request {
        std::unique_ptr<RewardedAd> ad;
        Action reward;  // empty once given
    };

    void Start() override;
    void OnDestroy() override { requests_.clear(); }

    void SetUpSoon();
    Routine Skip(std::string_view reason, Action reward);
    Routine Load(Action reward);
    void OnAdEvent(int requestId, AdEvent event);
    void FailToLoad();
    void EndLoading();

    std::map<int, Request> requests_;  // an ad may still be playing when the next is asked for
    int lastRequestId_ = 0;
    bool loading_ = false;
};

}  // namespace kelmora
