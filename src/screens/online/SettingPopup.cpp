/*
 * Binds two sliders to one stored settings record and runs a manual push of the save. Start loads
 * the record before it binds the sliders, then draws the leader and wires the buttons. A push
 * holds loading_ and the loading screen together until one of its two callbacks releases both.
 */
#include "screens/online/SettingPopup.h"

#include <fmt/format.h>

#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "game/foundation/UtilText.h"
#include "game/online/UserDataPush.h"
#include "screens/online/GiftCodePopup.h"
#include "screens/shell/GameManager.h"
#include "screens/shell/avatar/AvatarController.h"

namespace kelmora {
namespace {

constexpr std::string_view kMusic = "Music";

}  // namespace

// The cast drops the fraction: 0.999 gives 99.9 and shows as 99%.
std::string SettingPopup::VolumeText(float volume) {
    constexpr float kPercent = 100;
    return fmt::format("{}%", static_cast<int>(volume * kPercent));
}

void SettingPopup::Start() {
    setting_ = Setting::Load();
    InitVolume(kMusic);
    InitVolume("SoundEffect");
    UpdateView();
    Child("SyncBtn").OnClick([this] { SyncData(); });
    Child("ChangeAccountBtn").OnClick([this] { ChangeAccount(); });
    Child("GiftCodeBtn").OnClick([] { OpenPopup<GiftCodePopup>(); });
}

void SettingPopup::InitVolume(std::string_view name) {
    const Widget group = Child(name);
    const bool music = name == kMusic;
    // Refers to a field of the member setting_, so the handler below can keep using it after this
    // method has returned.
    float& volume = music ? setting_.musicVolume : setting_.soundEffectVolume;

    group["Val"].SetText(VolumeText(volume));
    auto& slider = group.As<Slider>();
    slider.SetValue(volume);
    // Subscribed after SetValue, so putting in the stored volume does not itself count as a change
    // and write the store.
    slider.onValueChanged.Subscribe(*this, [this, group, music, &volume](float value) {
        volume = value;
        if (music) GameManager::gm->SetMusicVolume(value);
        group["Val"].SetText(VolumeText(value));
        setting_.Store();
    });
}

void SettingPopup::UpdateView() {
    const Player& player = Player::Current();
    const auto leader = player.myHero.Leader();
    Self().As<AvatarController>().SetAvatar(leader ? leader->avatar : Avatar());
    Child("Name").SetText(leader ? fmt::format("{} <color=#00A400>{}级</color>", RichText::Escape(leader->name),
                                               static_cast<int>(leader->level))
                                 : std::string());
    Child("Power").SetText("战力 " + Util::FormatNum(static_cast<float>(player.myHero.GetBattleArrayPower())));
}

void SettingPopup::SyncData() {
    if (loading_) return;
    const auto ended = [this] {
        loading_ = false;
        GameManager::gm->HideLoading();
    };
    const auto pushed = [ended] {
        ended();
        GameManager::gm->ShowMsg("同步成功");
    };
    const auto failed = [ended](const HttpFailure& failure) {
        ended();
        // A failure that brings its own text adds no message here; one without text gets the
        // general notice.
        if (failure.text.empty()) GameManager::gm->ShowMsg(kNoAnswerText);
    };
    // A refused push returns before loading_ is set and leaves nothing to undo. The callbacks must
    // come after this call, since they clear what the next lines set.
    if (!Report(UserDataPush::SyncData(*this, pushed, failed))) return;
    loading_ = true;
    GameManager::gm->ShowLoading();
}

void SettingPopup::ChangeAccount() const {
    GameManager::gm->ShowMsg("暂未开放");
}

}  // namespace kelmora
