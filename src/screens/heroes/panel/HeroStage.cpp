/*
 * Plays the poses, lights and sounds of the stage. The effects are nodes that carry their own
 * animation, so most methods set colour or text and then restart the node through Play.
 * PlayTribulation is a coroutine that spaces storm, strike and verdict with waits and hands a
 * success on to Celebrate.
 */
#include "screens/heroes/panel/HeroStage.h"

#include <fmt/format.h>

#include "screens/shell/avatar/AvatarController.h"
#include "screens/shell/theme/Theme.h"

namespace kelmora {
namespace {

constexpr double kStormGathers = 0.3;
constexpr double kStrikeLasts = 1;
constexpr double kVerdictLasts = 1;
constexpr Color kJadeLight = Color::Hex(0x6FF0C0);
constexpr Color kGoldLight = Color::Hex(0xFFC94F);

}  // namespace

AvatarController& HeroStage::Figure() const {
    return Child("Hero").As<AvatarController>();
}

// Each effect plays when it is shown, and ends unseen.
void HeroStage::Play(std::string_view part) const {
    // Hiding first restarts an effect that is still shown, be it running or resting on its last
    // pose.
    Child(part).Hide().Show();
}

void HeroStage::SetHeroInfo(const HeroInfo& hero) const {
    Figure().SetAvatar(hero.avatar);
    Figure().HoldWeapon(hero.type);
    Child("Trigrams").SetImageColor(Theme::QualityColor(hero.quality).WithAlpha(0.4f));
    Play("Entrance");
}

void HeroStage::Celebrate(Triumph triumph, std::string caption) const {
    const bool great = triumph == Triumph::Great;
    for (const char* light : {"Pillar", "Ripple"}) Child(light).SetImageColor(great ? kGoldLight : kJadeLight);
    Child("Caption").SetText(std::move(caption));
    Play("Radiance");
    Play("Sparks");
    Figure().Play(great ? "Success" : "Jump");
    PlayEffect(great ? "SoundEffect/Ascend" : "SoundEffect/LevelUp");
}

void HeroStage::ShowDressed() const {
    Play("Sparks");
    PlayEffect("SoundEffect/Equip");
}

void HeroStage::ShowPowerChange(std::int64_t change) const {
    // The + in the format writes the sign for gains too: 150 becomes +150, and -80 stays -80.
    Child("PowerChange")
        .SetText(fmt::format("战力{:+}", change))
        .SetTextColor(change > 0 ? Theme::kGreen : Theme::kRed);
    Play("PowerChange");
}

// The outcome is settled by the caller and only acted out here, over 0.3 + 1 + 1 = 2.3 seconds.
Routine HeroStage::PlayTribulation(bool success, std::string realm) {
    Play("Storm");
    co_await Seconds(kStormGathers);

    Play("Lightning");
    PlayEffect("SoundEffect/Tribulation");
    Figure().Play(success ? "Block" : "Hit");
    co_await Seconds(kStrikeLasts);

    if (success) {
        Celebrate(Triumph::Great, std::move(realm));
    } else {
        Figure().Play("Fail");
        PlayEffect("SoundEffect/Setback");
    }
    co_await Seconds(kVerdictLasts);
}

}  // namespace kelmora
