/*
 * Fills the result box with the hero's figure and a table of attributes before and after a change.
 * Show opens the box and draws it in one go from the arguments, keeping neither of them.
 * StarBonuses decides which attributes get a row, and the AttrChange supplies their values.
 */
#include "screens/heroes/panel/GrowthResult.h"

#include <algorithm>

#include "game/foundation/UtilNumber.h"
#include "game/model/LevelConfig.h"
#include "screens/heroes/panel/GrowthText.h"
#include "screens/shell/avatar/AvatarController.h"

namespace kelmora {

std::vector<StarBonus> StarBonuses(HeroType type, int star) {
    // The star's own bonuses are joined by one entry per base attribute, each with the same base
    // addition. The sort compares the pointers from FindMember, so entries rank by their place in
    // the table of members.
    std::vector<StarBonus> bonuses = HeroStarInfo::GetStepAddition(type, star);
    for (const AttrMember& member : kBaseAttrMembers) {
        bonuses.push_back({star, member.stateType, HeroStarInfo::GetBaseAddition(star)});
    }
    // In the order of the attributes, which is not quite that of their StateType.
    std::ranges::sort(bonuses, {}, [](const StarBonus& bonus) { return AttrUtil::FindMember(bonus.stateType); });
    return bonuses;
}

void GrowthResult::Show(std::string title, const HeroInfo& hero, const AttrChange& change) {
    auto& box = OpenPopup<GrowthResult>();
    box.Child("Title").SetText(std::move(title));
    box.DrawHero(hero);
    box.DrawChange(hero, change);
}

void GrowthResult::DrawHero(const HeroInfo& hero) const {
    auto& figure = Child("Hero").As<AvatarController>();
    figure.SetAvatar(hero.avatar);
    figure.HoldWeapon(hero.type);
    figure.Play("Success");
    Child("Rank").SetText(fmt::format("{}  {}", hero.GetHeroName(), LevelConfig::GetSetpFullName(hero.level)));
}

void GrowthResult::DrawChange(const HeroInfo& hero, const AttrChange& change) {
    // Of each bonus just the StateType is used, to pick the row, so this works for a breakthrough
    // too, where the star stays the same. Each type must have an AttrMember, since the result of
    // FindMember is dereferenced.
    ShowRows(Child("Attrs"), StarBonuses(hero.type, hero.star), [&change](Widget row, const StarBonus& bonus) {
        const StateType type = bonus.stateType;
        const AttrMember& member = *AttrUtil::FindMember(type);
        const float before = change.before[member];
        const float after = change.after[member];
        // The difference is rounded so that no float residue shows in the gain: from 100 to 150 it
        // is 50.
        const std::string gain = fmt::format("(+{})", AttrText(type, Util::Round(after - before)));
        row["Key"].SetText(std::string(member.label));
        row["Left"].SetText(AttrText(type, before));
        row["Right"].SetText(AttrText(type, after) + Util::Colored(gain, kGainColor));
    });
    Child("Power").SetText(fmt::format("战力 +{}", change.after.Power() - change.before.Power()));
}

}  // namespace kelmora
