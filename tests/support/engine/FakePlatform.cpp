/*
 * Queues each sign-in and compliance answer on one pending event, which the start of the next
 * frame raises and replaces. Ads work apart from that queue: LoadAd leaves a record in `ads`,
 * through which the test calls the listener, and the ad itself writes back whether it was shown or
 * destroyed.
 */
#include "support/engine/FakePlatform.h"

#include "engine/core/Engine.h"

namespace kelmora {
namespace {

class FakeAd final : public RewardedAd {
public:
    explicit FakeAd(std::shared_ptr<FakePlatform::AdRecord> record) : record_(std::move(record)) {}
    ~FakeAd() override { record_->disposed = true; }

    void Show() override { record_->shown = true; }

private:
    std::shared_ptr<FakePlatform::AdRecord> record_;
};

}  // namespace

FakePlatform::FakePlatform() {
    // Swapping in a fresh event before raising the old one means that a call made from inside an
    // answer waits for the following frame.
    Engine::Current().frameBegan.Subscribe(*this,
                                           [this] { std::exchange(due_, std::make_unique<Event<>>())->Raise(); });
}

void FakePlatform::SignIn(Tracked& owner, Answer<PlatformProfile> signedIn, Answer<PlatformError> failed) {
    ++signIns;
    if (signInError) {
        due_->Subscribe(owner, std::bind_front(std::move(failed), *signInError));
    } else {
        due_->Subscribe(owner, std::bind_front(std::move(signedIn), profile));
    }
}

void FakePlatform::CheckCompliance(Tracked& owner, const std::string& /*gameId*/, const std::string& openId,
                                   Answer<ComplianceResult> answer) {
    checkedOpenIds.push_back(openId);
    due_->Subscribe(owner, std::bind_front(std::move(answer), compliance));
}

std::unique_ptr<RewardedAd> FakePlatform::LoadAd(const AdRequest& request, Answer<AdEvent> listener) {
    return std::make_unique<FakeAd>(
        ads.emplace_back(std::make_shared<AdRecord>(AdRecord{request, std::move(listener)})));
}

}  // namespace kelmora
