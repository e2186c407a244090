// The attribute pipeline of HeroInfo. Every stage truncates the base attributes, so the order of the stages and of the
// operations within them is part of the game's balance.
#include <cmath>

#include "game/model/BattleArrayAddition.h"
#include "game/model/HeroInfo.h"
#include "game/model/HeroStarInfo.h"
#include "game/model/LevelConfig.h"
#include "game/model/Player.h"
#include "game/model/SectArts.h"

namespace kelmora {
namespace {

// Every level adds the initial value once more, and leaving realm k adds it k times on top.
PlainAttr GrowToLevel(const HeroInfo& hero) {
    const int realmsLeft = LevelConfig::GetStep(hero.level);
    // If GetStep gives 2 at level 25, gains is 24 + 2 * 3 / 2 = 27, and an initial value of 100
    // grows to 100 + 2700 = 2800.
    const int gains = hero.level - 1 + realmsLeft * (realmsLeft + 1) / 2;
    PlainAttr attr(hero.initAttr);
    for (const AttrMember& member : kBaseAttrMembers) {
        // The initial value is truncated before it is multiplied: 10.7 with 3 gains adds 30, not
        // 32.1.
        attr[member.stateType] += std::trunc(attr[member.stateType]) * static_cast<float>(gains);
    }
    return attr;
}

void AddStars(PlainAttr& attr, const HeroInfo& hero) {
    const float factor = hero.GetStarAddition();
    for (const AttrMember& member : kBaseAttrMembers) attr.Add(member.stateType, attr[member.stateType] * factor);
    for (const StarBonus& bonus : HeroStarInfo::GetStepAdditions(hero.type)) {
        // Bonuses add up as stars rise: a hero with 7 stars has those of stars 3 and 6. They come
        // after the factor, so it does not scale them.
        if (hero.star >= bonus.star) attr.Add(bonus.stateType, bonus.value);
    }
}

PlainAttr OwnAttr(const HeroInfo& hero) {
    PlainAttr attr = GrowToLevel(hero);
    AddStars(attr, hero);
    // Elixirs come after the stars, so their amounts are not raised by the star factor.
    for (const ElixirUse& use : hero.elixirUses) {
        if (AttrUtil::IsAttribute(use.stateType)) attr.Add(use.stateType, use.GetValue());
    }
    return attr;
}

void SumStates(PlainAttr& sums, const StateList& states) {
    for (const auto& state : states) {
        if (!AttrUtil::IsAttribute(state->type)) continue;
        // Stacks multiply the value and debuffs subtract: a buff of 0.1 held 3 times and a debuff
        // of 0.05 sum to 0.25.
        const float change = state->value * static_cast<float>(state->addTimes);
        sums[state->type] += state->isBuff ? change : -change;
    }
}

void AddGear(PlainAttr& attr, const HeroInfo& hero) {
    for (const auto& piece : hero.equipments) {
        if (!piece) continue;
        const float suited = piece->Suits(hero.fiveElement) ? 1 + Equipment::kElementAddition : 1;
        // The cast keeps the division from dropping the fraction. A piece with kStarsToDouble
        // stars gives twice its base attributes; the others are not scaled by stars or element.
        const float enhanced = 1 + static_cast<float>(piece->star) / Equipment::kStarsToDouble;
        for (const AttrMember& member : kAttrMembers) {
            const float value = piece->attr[member];
            attr.Add(member.stateType, member.IsBase() ? suited * (value * enhanced) : value);
        }
    }
}

PlainAttr FightingAttr(const HeroInfo& hero, const Attr& addition, const HeroTeam& team, const StateList& addStates) {
    // All changes are summed before they are applied, so they do not compound: 0.2 and 0.3 raise a
    // base attribute by half, not by 0.56.
    PlainAttr changes;
    SumStates(changes, hero.talentStates);
    for (const TeamBonus& bonus : BattleArrayAddition::Get(team)) changes[bonus.type] += bonus.value;
    SumStates(changes, addStates);

    PlainAttr attr = OwnAttr(hero);
    for (const AttrMember& member : kAttrMembers) {
        // States scale the base attributes and add to the others.
        const StateType type = member.stateType;
        // The flat addition and the gear follow this step and are not scaled by states: a base
        // value of 1000 with changes of 0.25 and an addition of 200 gives 1000 + 250 + 200 = 1450
        // before gear.
        attr[type] += member.IsBase() ? std::trunc(changes[type] * attr[type]) : changes[type];
        attr.Add(type, addition[member]);
    }
    AddGear(attr, hero);
    return attr;
}

std::int64_t SumPower(const auto& books) {
    std::int64_t power = 0;
    for (const auto& book : books) power += book->Power();
    return power;
}

}  // namespace

float HeroInfo::GetStarAddition() const {
    constexpr float kFirstStar = 0.1f;
    constexpr float kRisePerStar = 0.05f;
    float factor = 0;
    // Three stars give 0.1 + 0.15 + 0.2 = 0.45, and nine give 2.7. These steps match the
    // baseAddition column of kStars, which is kept separately, so a change to one has to be made
    // in the other.
    for (int i = 0; i < star; ++i) factor += kFirstStar + kRisePerStar * static_cast<float>(i);
    return factor;
}

Attr HeroInfo::GetCurrentAttr() const {
    return GrowToLevel(*this).ToAttr();
}

Attr HeroInfo::GetAttr() const {
    return OwnAttr(*this).ToAttr();
}

Attr HeroInfo::GetPanelAttr(const Attr& addition, const HeroTeam& team, const StateList& addStates) const {
    return FightingAttr(*this, addition, team, addStates).ToAttr();
}

int HeroInfo::Power() const {
    PlainAttr attr = OwnAttr(*this);
    AddGear(attr, *this);
    // The talent states are not applied to the attributes here, so they count by their own power.
    // The sum stays in 64 bits until Truncate brings it to the item's int.
    const std::int64_t power = attr.Power() + SumPower(skills) + SumPower(talents) + SumPower(talentStates);
    return PowerConfig::Truncate(static_cast<double>(power));
}

std::int64_t HeroInfo::GetPower(const Attr& addition, const HeroTeam& team) const {
    // The talent states count through the attributes here, not by a power of their own.
    return FightingAttr(*this, addition, team, {}).Power() + SumPower(skills) + SumPower(talents);
}

std::int64_t HeroInfo::GetPower() const {
    const HeroTeam formation = Player::Current().myHero.GetBattleArray();
    // Compared by id, so another copy of the same hero also counts; empty places are skipped.
    // Outside the formation the hero gets an empty team but keeps the sect's addition.
    const bool standsInIt = std::ranges::any_of(formation, [this](const auto& hero) { return hero && hero->id == id; });
    return GetPower(SectArts::GetAddition(), standsInIt ? formation : HeroTeam());
}

}  // namespace kelmora
