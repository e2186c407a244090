/*
 * Draws a hero's card from a HeroInfo that the card shares with whoever set it, so a change to
 * that hero shows only once Init runs again.
 */
#include "screens/shell/widgets/HeroItem.h"

#include <fmt/format.h>

#include "game/foundation/UtilText.h"
#include "screens/shell/avatar/AvatarController.h"
#include "screens/shell/theme/Theme.h"

namespace kelmora {

void HeroItem::SetHeroInfo(std::shared_ptr<HeroInfo> heroInfo) {
    heroInfo_ = std::move(heroInfo);
    Init();
}

// Needs a hero: heroInfo_ is dereferenced at once, so SetHeroInfo must have stored a non-null one
// first.
void HeroItem::Init() const {
    const HeroInfo& hero = *heroInfo_;
    const int star = hero.star;

    Self().SetSprite(fmt::format("UI/bg_handbook_card_{}", hero.quality));
    Child("Frame").SetSprite(fmt::format("UI/card_frame_{}", hero.quality));
    // A hero with 3 stars reads as its name and "+3"; with 0 the name stands alone.
    Child("Name").SetText(star > 0 ? fmt::format("{}+{}", hero.name, star) : hero.name);
    Child("Name").SetTextColor(Theme::QualityColor(hero.quality));
    Child("Level").SetText(hero.level.ToString() + "级");
    Child("Element").SetSprite(fmt::format("UI/element_base_{}", EnumName(hero.fiveElement)));
    Child("FiveElement")
        .SetText(Util::Colored(EnumUtil::GetName(hero.fiveElement), Util::GetFiveElementColor(hero.fiveElement)));
    Child("HeroType").SetSprite(fmt::format("Icons/Panel/{}", EnumName(hero.type)));
    Child("Leader").Show(hero.isLeader);
    Self().As<AvatarController>().SetAvatar(hero.avatar);
}

}  // namespace kelmora
