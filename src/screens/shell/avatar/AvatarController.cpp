/*
 * Applies a look to a figure's layers, face and name badge, and drives the animator where there is
 * one. The clips fire expressions and Blink flips a flag; both lead to ShowFace, which combines
 * the two into one face sprite. A figure must have a face, while the weapon, the badge and the
 * animator may be absent.
 */
#include "screens/shell/avatar/AvatarController.h"

#include <array>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "engine/ui/Unicode.h"
#include "screens/shell/avatar/FigureClips.h"
#include "screens/shell/avatar/FigureLayer.h"

namespace kelmora {
namespace {

constexpr int kShortestPause = 5;
constexpr int kLongestPause = 9;
constexpr double kBlinkSeconds = 0.3;
constexpr std::array<std::string_view, 5> kPastimes = {"Idle", "Hello", "Jump", "Fly", "Success"};

// Figures never draw on GameRandom, or the rules' rolls would depend on what is on screen.
int RollPause() {
    return IdRandom().Range(kShortestPause, kLongestPause + 1);
}

}  // namespace

void AvatarController::SetAvatar(const Avatar& avatar) {
    avatar_ = avatar;
    // Has to come before the layers and the face are drawn, because their sprite paths are made
    // from these fields.
    avatar_.AfterRead();
    for (FigureLayer* layer : GetObject().GetComponentsInChildren<FigureLayer>()) layer->Wear(avatar_);
    ShowFace();
    UpdateHeroName();
}

void AvatarController::UpdateHeroName() {
    if (!parts_.heroName) return;
    const std::u32string name = DecodeUtf8(avatar_.heroName);
    // Decoding first makes the pick a whole code point, not one byte of a longer sequence. An
    // empty name never reaches Pick.
    parts_.heroName->SetText(name.empty() ? "" : EncodeUtf8({&IdRandom().Pick(name), 1}));
}

void AvatarController::HoldWeapon(std::optional<HeroType> type) {
    Hold(type ? fmt::format("Avatar/Weapon/{}", EnumName(*type)) : "");
}

void AvatarController::Hold(std::string_view sprite) {
    if (!parts_.weapon) return;
    parts_.weapon->GetObject().SetActive(!sprite.empty());
    if (!sprite.empty()) ShowAtOwnSize(*parts_.weapon, NeedSprite(sprite));
}

void AvatarController::SetFacing(Facing facing) {
    if (!parts_.animator) return;
    const float direction = facing == Facing::Right ? 1 : -1;
    parts_.animator->GetObject().transform.scale.x = direction;
    // The badge hangs below the mirrored rig, so a second flip cancels the first: -1 times -1 is
    // 1.
    parts_.heroName->GetObject().transform.scale.x = direction;
}

void AvatarController::SetSortingOrder(int order) {
    // Qualified, since the member of the same name hides the free function.
    kelmora::SetSortingOrder(GetObject(), order);
}

void AvatarController::Play(std::string_view state) {
    if (parts_.animator) parts_.animator->Play(state);
}

void AvatarController::SetBool(std::string_view parameter, bool value) {
    if (parts_.animator) parts_.animator->SetBool(parameter, value);
}

std::string_view AvatarController::State() const {
    return parts_.animator ? parts_.animator->State() : std::string_view();
}

void AvatarController::Awake() {
    if (!parts_.animator) return;
    parts_.animator->fired.Subscribe(*this, [this](std::string_view expression) {
        expression_ = expression;
        ShowFace();
    });
}

void AvatarController::Start() {
    if (!parts_.animator) return;
    StartRoutine(Blink());
    // Read just once, so `actionFlag` has to be set before Start runs.
    if (actionFlag) StartRoutine(RandomAction());
}

Routine AvatarController::RandomAction() {
    while (true) {
        co_await Seconds(RollPause());
        // Tested after the pause, so a fight or pose that began meanwhile is not cut short. "Idle"
        // is among the choices, so a round may bring no gesture.
        if (State() == "Idle") Play(IdRandom().Pick(kPastimes));
    }
}

Routine AvatarController::Blink() {
    while (true) {
        blinking_ = false;
        ShowFace();
        co_await Seconds(RollPause());
        blinking_ = true;
        ShowFace();
        co_await Seconds(kBlinkSeconds);
    }
}

void AvatarController::ShowFace() {
    // A blink closes only the calm face; a joyful or hurt one stays as it is.
    const std::string_view shown = blinking_ && expression_ == Expression::kCalm ? Expression::kClosed : expression_;
    ShowAtOwnSize(*parts_.face, NeedSprite(fmt::format("{}{}", avatar_.face, shown)));
}

}  // namespace kelmora
