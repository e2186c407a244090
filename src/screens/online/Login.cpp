/*
 * Takes the player from the agreement to the next scene. Either consenting button records the
 * consent and starts the login, which goes straight to the game server when an openId is stored,
 * and otherwise passes the platform's sign-in and compliance check first. The steps are chained by
 * callbacks, and the failing ones end the button's busy state so that the player can try again.
 */
#include "screens/online/Login.h"

#include "engine/core/AssetFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/AudioSource.h"
#include "game/foundation/Common.h"
#include "game/foundation/Setting.h"
#include "game/foundation/UtilStore.h"
#include "screens/shell/kit/BusyButton.h"

namespace kelmora {
namespace {

StorePlatform& Platform() {
    return Engine::Current().Service<StorePlatform>();
}

bool HasAgreed() {
    return Util::GetFlag(StoreKey::kAgreeFlag, StoreScope::Global);
}

std::string AgreementText() {
    constexpr std::string_view kGap = "{{}}";
    const std::string permissions = AssetFolder::ReadText("Text/DevicePermission", ".txt").value();
    std::string text = AssetFolder::ReadText("Text/Agreement", ".txt").value();
    // The search goes on behind the inserted text, so a gap inside the permissions themselves
    // can't make the loop endless. With a gap at 10 and 200 characters put in, it resumes at 210.
    for (size_t at = text.find(kGap); at != text.npos; at = text.find(kGap, at + permissions.size())) {
        text.replace(at, kGap.size(), permissions);
    }
    return text;
}

void DrawArea(Widget row, int area) {
    row["Area"].SetText(Account::GetAreaName(area));
    // The highest number is the newest area, and the only one with the mark.
    row["New"].Show(area == Account::kAreaCount);
}

}  // namespace

void Login::Start() {
    InitAreas();
    InitAgreement();
    Child("LoginBtn").OnClick([this] { HandleAgree(); });  // as the line under the button says
    Platform().SetUpLogin(Common::Current().paviloClientId);

    auto& music = Self().As<AudioSource>();
    music.SetVolume(Setting::Load().musicVolume);
    music.Play();
}

void Login::InitAgreement() {
    const Widget popup = Child("AgreementPopup").Show(!HasAgreed());
    popup["Content"].SetText(AgreementText());
    popup["AgreeBtn"].OnClick([this] { HandleAgree(); });
    // Stores nothing, so the popup comes back at the scene's next start unless the player has
    // agreed by then.
    popup["CancelBtn"].OnClick([popup] { popup.Hide(); });
    Child("AgreementBtn").OnClick([popup] { popup.Show(); });
}

void Login::HandleAgree() {
    Util::SetStore(StoreKey::kAgreeFlag, true, StoreScope::Global);
    Child("AgreementPopup").Hide();
    HandleLogin();
}

void Login::InitAreas() {
    const Widget wrapper = Child("AreaWrapper");
    RemoveAllObj(wrapper);
    // Counts down to list the newest area first: with three areas, 3, 2, 1.
    for (int area = Account::kAreaCount; area >= 1; --area) {
        DrawArea(GetObj(wrapper).OnClick([this, area] { PickArea(area); }), area);
    }

    DrawArea(Child("CurrentArea").OnClick([this] { Child("AreaPopup").Show(); }), area_);
    Child("Check").OnClick([this] { SetChecked(!checkedFlag_); });
}

void Login::PickArea(int area) {
    area_ = area;
    Child("AreaPopup").Hide();
    DrawArea(Child("CurrentArea"), area);
    // Picking an area counts as confirming it, so the player needn't tick the box as well.
    SetChecked(true);
}

void Login::SetChecked(bool checked) {
    checkedFlag_ = checked;
    Child("Check/Val").Show(checked);
}

void Login::HandleLogin() {
    // Begin refuses while a login is under way, which keeps a second press from starting another.
    // From here on, a path that doesn't leave the scene has to call End.
    if (!LoginButton().Begin()) return;
    if (Util::GetUserInfo().openId.empty()) {
        PaviloLoginAsync();
    } else {
        DoLogin();
    }
}

void Login::PaviloLoginAsync() {
    // The profile survives a failed attempt, so a retry skips the sign-in and goes on with the
    // check.
    if (profile_) return Auth();

    const auto signedIn = [this](const PlatformProfile& profile) {
        profile_ = profile;
        Auth();
    };
    const auto failed = [this](const PlatformError& error) {
        // Only this kind of error is shown to the player; the others, a cancelled sign-in among
        // them, are logged and just free the button.
        if (error.code == PlatformError::kForeign) return Fail(error.message);
        Log::Info("encounter exception:{} message:{}", error.code, error.message);
        if (error.code == PlatformError::kCancelled) Log::Info("登录取消");
        LoginButton().End();
    };
    Platform().SignIn(*this, signedIn, failed);
}

void Login::Auth() {
    // Needs profile_ to be set, as both of its callers make sure.
    Platform().CheckCompliance(*this, Common::Current().paviloClientId, profile_->openId, [this](const auto& result) {
        Log::Debug("code: {} error Message: {}", result.code, result.message);
        if (result.code != ComplianceResult::kPassed) return LoginButton().End();
        Platform().EnterGame();
        DoLogin();
    });
}

void Login::DoLogin() {
    // An unticked box sends no area at all, rather than the default one. The profile is empty too
    // when a stored openId let the login skip the platform.
    Account::DoLogin(
        *this, profile_, checkedFlag_ ? std::optional(area_) : std::nullopt,
        [](const UserInfo& reply) { LoadScene(Account::ToNext(reply)); },
        [this](const HttpFailure& failure) { Fail(failure.text); });
}

void Login::Fail(std::string_view message) const {
    LoginButton().End();
    ShowToast(message.empty() ? kNoAnswerText : message);
}

BusyButton& Login::LoginButton() const {
    return Child("LoginBtn").As<BusyButton>();
}

}  // namespace kelmora
