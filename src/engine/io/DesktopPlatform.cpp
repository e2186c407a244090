/*
 * Answers platform requests locally but not at once: each result goes into `due_` with its owner,
 * and the engine's frameBegan hands out what has gathered. A caller is thus not called back in the
 * middle of its own request, and an owner destroyed meanwhile is passed over. Sign-in uses the
 * chosen open id or the one on disk; ads and update prompts go to the PlatformPresenter service.
 */
#include "engine/io/DesktopPlatform.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"

namespace kelmora {
namespace {

constexpr std::size_t kOpenIdBytes = 24;
constexpr const char* kProfileName = "无名散修";

PlatformPresenter* FindPresenter() {
    return Engine::Current().FindService<PlatformPresenter>();
}

}  // namespace

// The value is bound into the call now; the owner is held by handle, so queueing does not keep it
// alive.
template <class T>
void DesktopPlatform::AnswerLater(Tracked& owner, Answer<T> answer, T value) {
    due_.push_back({owner, std::bind_front(std::move(answer), std::move(value))});
}

class DesktopPlatform::Ad final : public RewardedAd, public Tracked {
public:
    // As this goes through the queue, the listener hears of the load only after LoadAd has
    // returned the ad.
    Ad(DesktopPlatform& platform, Answer<AdEvent> listener) : platform_(platform), listener_(std::move(listener)) {
        Tell(FindPresenter() ? AdEvent::Loaded : AdEvent::LoadFailed);
    }

    void Show() override {
        // The ad may be gone when the countdown ends, hence the handle. The reward is queued
        // before the closing, and they arrive in that order.
        Engine::Current().Service<PlatformPresenter>().ShowAd([ad = Handle<Ad>(this)](bool watched) {
            if (!ad) return;
            if (watched) ad->Tell(AdEvent::RewardVerified);
            ad->Tell(AdEvent::Closed);
        });
    }

private:
    void Tell(AdEvent event) { platform_.AnswerLater(*this, listener_, event); }

    DesktopPlatform& platform_;
    Answer<AdEvent> listener_;
};

DesktopPlatform::DesktopPlatform(const std::filesystem::path& dataFolder, std::string openId)
    : openIdFile_(dataFolder / "open-id"), chosenOpenId_(std::move(openId)) {
    Engine::Current().frameBegan.Subscribe(*this, [this] { GiveDueAnswers(); });
}

void DesktopPlatform::SignIn(Tracked& owner, Answer<PlatformProfile> signedIn, Answer<PlatformError> failed) {
    try {
        std::string openId = chosenOpenId_.empty() ? DeviceOpenId() : chosenOpenId_;
        AnswerLater(owner, std::move(signedIn), PlatformProfile{std::move(openId), kProfileName});
    } catch (const std::runtime_error& error) {
        Log::Error("The device's open id is out of reach: {}", error.what());
        AnswerLater(owner, std::move(failed), PlatformError{.message = "无法读写本机账号，请检查存档目录"});
    }
}

void DesktopPlatform::CheckCompliance(Tracked& owner, const std::string& /*gameId*/, const std::string& /*openId*/,
                                      Answer<ComplianceResult> answer) {
    AnswerLater(owner, std::move(answer), ComplianceResult{.code = ComplianceResult::kPassed});
}

std::unique_ptr<RewardedAd> DesktopPlatform::LoadAd(const AdRequest& /*request*/, Answer<AdEvent> listener) {
    return std::make_unique<Ad>(*this, std::move(listener));
}

void DesktopPlatform::PromptUpdate() {
    if (PlatformPresenter* presenter = FindPresenter()) presenter->ShowUpdatePrompt();
}

void DesktopPlatform::GiveDueAnswers() {
    // The queue is emptied first: an answer may ask for something new, which then waits for a
    // later round instead of growing the list being walked.
    for (const DueAnswer& answer : std::exchange(due_, {})) {
        if (answer.owner) Guarded("an answer of the store platform", answer.give);
    }
}

// An id is used only once it is on the disk: an account made with one that was then lost could never be reached again.
std::string DesktopPlatform::DeviceOpenId() const {
    std::string openId = ReadWholeFile(openIdFile_).value_or("");
    // In a blank file nothing is found, and npos + 1 wraps to 0, so everything is erased and a new
    // id is drawn.
    openId.erase(openId.find_last_not_of(" \t\r\n") + 1);
    if (!openId.empty()) return openId;

    openId = Crypto::Hex(Crypto::RandomBytes(kOpenIdBytes));
    CreatePrivateFolder(openIdFile_.parent_path());
    WritePrivateFile(openIdFile_, openId + '\n');
    return openId;
}

}  // namespace kelmora
