/*
 * Turns a scope into a list of units. The side is settled first, relative to the owner, and
 * GetTargetsOn then picks among the units on that side. Keeping the two apart lets confusion swap
 * the side of a normal attack while the rest of its scope stands. An empty list means that there
 * is nobody to reach.
 */
#include "game/battle/fight/Targeting.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/foundation/UtilRandom.h"

namespace kelmora::Targeting {
namespace {

constexpr float kConfusionChance = 0.5f;

// By the attacker's slot: the opposing slots, in the order in which they are tried.
constexpr int kDefaultTargets[kTeamSize][kTeamSize] = {
    {0, 2, 1, 3, 4}, {1, 4, 0, 3, 2}, {0, 2, 1, 3, 4}, {0, 1, 3, 2, 4}, {1, 4, 0, 3, 2},
};

enum class Row { Front, Back };

BattleSide AimedSide(const BattleUnit& owner, const BaseScope& scope) {
    return scope.TargetsEnemy() ? Opposite(owner.side) : owner.side;
}

// When the row is empty, everyone who stands is in the other one.
UnitList GetRow(const UnitList& standing, Row row) {
    UnitList units = standing;
    std::erase_if(units, [row](const BattleUnit* unit) { return unit->IsInFrontRow() != (row == Row::Front); });
    return units.empty() ? standing : units;
}

// A count that covers everyone returns the list in its old order and draws nothing from the random
// generator. The count must not be negative, since it becomes an unsigned size.
UnitList GetRandomHeros(UnitList standing, int count) {
    if (count < std::ssize(standing)) {
        GameRandom().Shuffle(standing);
        standing.resize(static_cast<std::size_t>(count));
    }
    return standing;
}

// An attacker in slot 1 tries 1, 4, 0, 3, 2, so with 1 fallen and 4 unfilled it strikes slot 0.
UnitList GetDefaultHero(const Battlefield& field, const BattleUnit& attacker) {
    for (int slot : kDefaultTargets[attacker.slot]) {
        BattleUnit* unit = field.At(Opposite(attacker.side), slot);
        if (unit && !unit->IsDead()) return {unit};
    }
    return {};
}

UnitList GetSingleUnit(const Battlefield& field, BattleUnit& owner, SingleType type, BattleSide side) {
    const UnitList standing = field.Standing(side);
    // The minimum and maximum below need at least one unit. It also means that an owner aiming at
    // itself gets nothing once its whole side has fallen.
    if (standing.empty()) return {};
    const auto attack = [](const BattleUnit* unit) { return unit->GetActionAttr()[StateType::Attack]; };
    switch (type) {
        // Of equals, the first in the standing order is taken, here and for the least health.
        case SingleType::MaxAttack: return {std::ranges::max(standing, {}, attack)};
        case SingleType::MinHealth: return {std::ranges::min(standing, {}, &BattleUnit::HealthRatio)};
        case SingleType::BackRow: return GetRandomHeros(GetRow(standing, Row::Back), 1);
        case SingleType::FrontRow: return GetRandomHeros(GetRow(standing, Row::Front), 1);
        case SingleType::Random: return GetRandomHeros(standing, 1);
        // On its own side the default is the owner itself, with no check on whether it still
        // stands.
        case SingleType::Default: return side == owner.side ? UnitList{&owner} : GetDefaultHero(field, owner);
    }
    return {};
}

// `side` overrides the scope's own aim, which is not read here.
UnitList GetTargetsOn(BattleSide side, const Battlefield& field, BattleUnit& owner, const BaseScope& scope) {
    switch (scope.scopeUnit) {
        case ScopeUnit::All: return field.Standing(side);
        case ScopeUnit::Single: return GetSingleUnit(field, owner, scope.singleType, side);
        case ScopeUnit::FrontRow: return GetRow(field.Standing(side), Row::Front);
        case ScopeUnit::BackRow: return GetRow(field.Standing(side), Row::Back);
        case ScopeUnit::Random: return GetRandomHeros(field.Standing(side), scope.randomNum);
    }
    return {};
}

}  // namespace

UnitList GetTargetHeros(const Battlefield& field, BattleUnit& owner, const BaseScope& scope) {
    return GetTargetsOn(AimedSide(owner, scope), field, owner, scope);
}

UnitList GetSkillTargets(const Battlefield& field, BattleUnit& caster, const Skill& skill) {
    const bool picksTheFallen = skill.type == SkillType::Revive && skill.scopeUnit == ScopeUnit::Single &&
                                skill.singleType == SingleType::Default;
    // Other scopes of a reviving skill follow the ordinary rules, so a row or a whole side yields
    // only those who stand.
    if (!picksTheFallen) return GetTargetHeros(field, caster, skill);

    const BattleSide side = AimedSide(caster, skill);
    // The first fallen in the team's order is taken, whatever its strength.
    for (BattleUnit* unit : field.Team(side)) {
        if (unit->IsDead()) return {unit};
    }
    return GetSingleUnit(field, caster, SingleType::MinHealth, side);
}

UnitList GetNormalAttackTargets(const Battlefield& field, BattleUnit& attacker) {
    // Rolled also without a talent, where the blow still lands on the one in front: the rolls stay in step.
    const bool confused = attacker.HasState(StateType::Confusion) && Util::IsHit(kConfusionChance);
    const auto* talent = attacker.heroInfo->GetTalent<NormalAttackTalent>();
    if (!talent) return GetDefaultHero(field, attacker);
    // A confused attacker whose talent asks for the single default target gets itself, because the
    // side is then its own.
    return GetTargetsOn(confused ? attacker.side : AimedSide(attacker, talent->scope), field, attacker, talent->scope);
}

}  // namespace kelmora::Targeting
