/*
 * Plays a five-second countdown in place of an ad, and shows a help text in place of an update
 * prompt. ShowAd hands its callback to a new AdBreak, which the countdown or the close button
 * dismisses. Both ways end in OnDestroy, the one place that calls back, with watched_ telling
 * whether the countdown ran out.
 */
#include "screens/shell/widgets/PlatformScreens.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "screens/shell/avatar/AvatarController.h"
#include "screens/shell/widgets/Scenery.h"

namespace kelmora {

void AdBreak::Build(Node root) {
    constexpr int kOverEverything = 3000;
    root.Fill()
        .With<AdBreak>()
        .With<Image>("Hero/Backdrop")
        .With<SortingOrder>(kOverEverything)
        .Animated(Motion::FadeIn());
    root.Picture("Ring", "UI/trigram_ring")
        .Sized(300, 300)
        .CenterAt(203, 200)
        .Tinted(Theme::kGold.WithAlpha(0.5f))
        .Animated(Motion::Spin(20));
    root.Picture("Platform", "Hero/Platform").CenterAt(203, 347);
    root.Figure("Hero", 190).CenterAt(203, 226);
    AddCloud(root, {112, 345}, 0.7f);
    AddCloud(root, {300, 349}, -0.65f);
    root.TitlePlaque("Title", "静心悟道").CenterAt(203, 470);
    root.Label("Countdown", {}, Theme::kCaption.Sized(17)).At(0, 510, kCanvasSize.x, 28);
    root.Label("Hint", "提前离开将无法获得奖励", Theme::kHint.Centered()).At(0, 544, kCanvasSize.x, 20);
    root.IconButton("CloseAdBtn", "UI/btn_close", 40).Pin(Gravity::kTopRight, {-12, 12});
}

void AdBreak::Start() {
    if (const auto leader = Player::Current().myHero.Leader()) Self().As<AvatarController>().SetAvatar(leader->avatar);
    Child("CloseAdBtn").OnClick([this] { Dismiss(); });
    StartRoutine(CountDown());
}

Routine AdBreak::CountDown() {
    // Shows 5, 4, 3, 2 and 1 for a second each; 0 is never shown.
    for (int left = kSeconds; left > 0; --left) {
        Child("Countdown").SetText(fmt::format("<color=green>{}</color> 秒后获得奖励", left));
        co_await Seconds(1);
    }
    // Must be set before Dismiss, since OnDestroy passes it on; closing early leaves it false.
    watched_ = true;
    Dismiss();
}

void AdBreak::OnDestroy() {
    if (ended) ended(watched_);
}

void PlatformScreens::ShowAd(std::function<void(bool)> ended) {
    OpenPopup<AdBreak>().ended = std::move(ended);
}

void PlatformScreens::ShowUpdatePrompt() {
    ShowHelp("请从获取本游戏的地方下载最新版本，然后重新启动游戏。存档不会因更新而丢失。", "更新");
}

}  // namespace kelmora
