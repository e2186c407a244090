/*
 * Lays out the hero cards of a draw and turns each one over after its delay. ShowHeroCard puts a
 * card face down and starts FlipHeroCard, which reads the hero back from the card once the wait is
 * over. RemoveCards moves on the round number that waiting flips compare with their own.
 */
#include "screens/economy/recruit/RecruitResult.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Layout.h"
#include "screens/heroes/HeroDetailPopup.h"
#include "screens/shell/theme/Theme.h"
#include "screens/shell/widgets/HeroItem.h"

namespace kelmora {
namespace {

constexpr int kGold = 3;

// The rarer the hero, the wider and brighter the light behind the card.
constexpr std::array<float, 5> kGlowScale = {0.55f, 0.65f, 0.8f, 1.05f, 1.3f};
constexpr std::array<float, 5> kGlowOpacity = {0.35f, 0.5f, 0.65f, 0.85f, 1};

}  // namespace

void RecruitResult::SetWrapperLayout(bool batchFlag) const {
    Child("Wrapper").As<Layout>().SetAlignment(batchFlag ? Gravity::kTop : Gravity::kCenter);
}

void RecruitResult::ShowButtons(bool batchFlag) const {
    Child("Refresh").Show(batchFlag);
    Child("Recruit").Show(!batchFlag);
    Child("BatchRecruit").Show(batchFlag);
}

void RecruitResult::ShowHeroCard(const std::shared_ptr<HeroInfo>& hero, float seconds) {
    const Widget card = GetObj(Child("Wrapper"));
    card["HeroItem"].As<HeroItem>().SetHeroInfo(hero);
    // A card handed out again may still show the glow and the face of its last flip.
    card["Glow"].Hide();
    card["Wrapper"].As<Animator>().Play("Down");
    card.OnClick([hero] { OpenPopup<HeroDetailPopup>().heroInfo = hero; });
    StartRoutine(FlipHeroCard(card, seconds, round_));
}

void RecruitResult::RemoveCards() {
    // Flips still waiting hold the old number and end without touching the cards.
    ++round_;
    RemoveAllObj(Child("Wrapper"));
}

Routine RecruitResult::FlipHeroCard(Widget card, float seconds, int round) {
    co_await Seconds(seconds);
    if (!card || round != round_) co_return;

    // The quality indexes both five-entry tables. Quality 3 gives scale 1.05, opacity 0.85 and the
    // reward sound.
    const int quality = std::clamp(card["HeroItem"].As<HeroItem>().GetHeroInfo()->quality, 0, kMaxQuality);
    const Widget glow = card["Glow"];
    glow->transform.scale = {kGlowScale.at(quality), kGlowScale.at(quality)};
    glow["Rays"].SetImageColor(Theme::QualityColor(quality).WithAlpha(kGlowOpacity.at(quality)));
    glow["Flash"].SetImageColor(Theme::QualityColor(quality));
    glow.Show();
    card["Wrapper"].As<Animator>().Play("Flip");
    PlayEffect(quality >= kGold ? "SoundEffect/Reward" : "SoundEffect/Flip");
}

}  // namespace kelmora
