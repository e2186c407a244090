/*
 * Settles one blow or one heal between two units and tells the presenter as it goes. Combat runs a
 * blow: a dodge ends it, otherwise GetDamage rolls the damage, a block cuts it, and shields,
 * health lock and sharer each pass on what is left for the defender to lose. Leech and thorns are
 * then drawn from the wound, and the talents run last. Restore is the counterpart for healing.
 * Health changes at once, so the order of the steps decides who is still standing.
 */
#include "game/battle/fight/Damage.h"

#include <algorithm>
#include <cmath>

#include "game/battle/fight/TalentUtil.h"
#include "game/foundation/UtilRandom.h"
#include "game/model/FiveElementReact.h"
#include "game/model/Skill.h"

namespace kelmora::Damage {
namespace {

// A malus takes away nine tenths at the most: 100 with a bonus of -1.2 leaves 10.
constexpr float kLowestBonus = -0.9f;
constexpr float kCriticalFactor = 1.5f;
constexpr float kBlockedTenths = 3;

float WithBonus(float amount, float bonus) {
    return amount + amount * std::max(bonus, kLowestBonus);
}

// The share of the attack that a skill or a normal attack deals or heals.
float Strength(const BattleUnit& unit, const Skill* skill) {
    if (skill) return skill->value;
    const auto* talent = unit.heroInfo->GetTalent<NormalAttackTalent>();
    // Without such a talent a normal attack has the strength of the whole attack.
    return talent ? static_cast<float>(talent->scope.value) : 1.0f;
}

float FlatAddition(const Skill* skill) {
    return skill ? static_cast<float>(skill->GetAddition()) : 0.0f;
}

// The factors multiply and the flat addition comes last, untouched by them. An attack of 200 at
// strength 1.5 gives 300; a critical heal with 0.25 critical damage makes it 525; healing effects
// of 0.25 on both sides make it 787.5; with no element bonus and 30 flat, the result is 817.
float GetHealing(const BattleUnit& healer, const BattleUnit& target, const Skill* skill) {
    using enum StateType;
    const PlainAttr& attr = healer.GetActionAttr();
    float amount = attr[Attack] * Strength(healer, skill);
    if (target.IsDead()) amount *= Skill::kRevivalFactor;
    if (Util::IsHit(attr[CriticalStrike])) amount *= attr[CriticalDamage] + kCriticalFactor;
    amount += amount * (attr[HealingEffect] + target.GetActionAttr()[ReceivingHealingEffect]);
    amount +=
        amount * FiveElementReact::GetGenerationAddition(healer.heroInfo->fiveElement, target.heroInfo->fiveElement);
    return std::max(0.0f, std::trunc(amount + FlatAddition(skill)));
}

bool Dodges(Battlefield& field, const BattleUnit& attacker, BattleUnit& defender) {
    // The chance to hit is 1 when both attributes are equal; a Hit of 0.1 against a Dodge of 0.3
    // makes it 0.8.
    if (Util::IsHit(attacker.GetActionAttr()[StateType::Hit] + 1 - defender.GetActionAttr()[StateType::Dodge]))
        return false;
    field.Presenter().ShowText(defender, "闪避", BattleText::Notice);
    field.Presenter().PlayDodge(defender);
    TalentUtil::Exec(field, defender, TalentEmitType::Dodge);
    return true;
}

bool Blocks(Battlefield& field, const BattleUnit& attacker, BattleUnit& defender) {
    if (!Util::IsHit(defender.GetActionAttr()[StateType::Block] - attacker.GetActionAttr()[StateType::Penetrate]))
        return false;
    field.Presenter().PlayBlock(defender);
    field.Presenter().ShowText(defender, "格挡", BattleText::Notice);
    TalentUtil::Exec(field, defender, TalentEmitType::Block);
    return true;
}

float ExecLockHealth(Battlefield& field, const BattleUnit& defender, float damage) {
    const auto* lock = defender.heroInfo->GetTalent<LockHealth>();
    if (!lock) return damage;
    // The cap is a share of the maximum, not of the health left: 0.25 of 1000 lets 250 through,
    // however hard the blow.
    const float cap = std::trunc(defender.MaxHealth() * lock->healthRatio);
    if (damage > cap) field.Presenter().ShowText(defender, lock->name, BattleText::Notice);
    return std::min(damage, cap);
}

// Gives the damage that is left for the defender, who may be its own sharer.
float ExecShareDamage(Battlefield& field, BattleUnit& defender, float damage) {
    if (damage <= 1) return damage;
    // Only the first who qualifies, in slot order, takes a share. The defender is still unhurt
    // here and so can be found itself.
    for (BattleUnit* sharer : field.Standing(defender.side)) {
        const auto* talent = sharer->heroInfo->GetTalent<ShareDamage>();
        if (!talent || sharer->HealthRatio() < talent->healthRatio) continue;

        const float share = std::min(damage, talent->damageRatio * damage);
        // The share counts as taken by the defender, not by the sharer; Combat adds the rest.
        defender.figures.taken += share;
        // The sharer's own shields help, but its health lock does not, and the share is not passed
        // on again.
        const float lost = ExecShields(field, *sharer, share);
        sharer->Hurt(lost);
        ShowAmount(field, *sharer, "风雨同舟 -", lost, BattleText::Notice);
        TalentUtil::Exec(field, *sharer, TalentEmitType::Health);
        field.Presenter().ShowUnit(*sharer);
        // Of 101 at a ratio of 0.5 the share is 50.5, and the defender is left with 50.
        return std::trunc(damage - share);
    }
    return damage;
}

void ExecLeech(Battlefield& field, BattleUnit& attacker, float gain) {
    if (gain <= 0 || attacker.IsDead() || attacker.IsInvincible()) return;
    ShowAmount(field, attacker, "吸血+", gain, BattleText::Gain);
    attacker.Heal(gain);
}

void ExecThorns(Battlefield& field, BattleUnit& attacker, float loss) {
    if (loss <= 0) return;
    ShowAmount(field, attacker, "反伤-", loss, BattleText::Loss);
    // Goes straight to the health, past shields and lock, and can fell the attacker.
    attacker.Hurt(loss);
    attacker.figures.taken += loss;
}

}  // namespace

// Changes nothing on either unit. An attack of 300 against a defense of 100, half ignored, at
// strength 1.5 gives 375. A critical strike with 0.5 critical damage doubles it to 750, a net
// damage bonus of -0.25 leaves 562.5, and with no element bonus and 20 flat the roll is 582.
Roll GetDamage(const BattleUnit& attacker, const BattleUnit& defender, const Skill* skill) {
    using enum StateType;
    const PlainAttr& offense = attacker.GetActionAttr();
    const PlainAttr& guard = defender.GetActionAttr();

    const float defense = skill ? guard[Defense] - guard[Defense] * skill->ignoreDefense : guard[Defense];
    const float kindBonus = skill ? offense[SkillAttackAddition] - guard[SkillAttackReduction]
                                  : offense[NormalAttackAddition] - guard[NormalAttackReduction];
    float damage = WithBonus(Strength(attacker, skill) * (offense[Attack] - defense), kindBonus);
    // An attack no higher than the defense ends here, without the flat addition; Combat still
    // deals 1.
    if (damage <= 0) return {};

    const bool critical = Util::IsHit(offense[CriticalStrike] - guard[ResistCriticalStrike]);
    // Resistance can cancel the extra critical damage but never push the factor below 1.5.
    if (critical)
        damage *= std::max(kCriticalFactor, offense[CriticalDamage] + kCriticalFactor - guard[ResistCriticalDamage]);
    // Each bonus works on the result of the one before, with its own lower limit.
    damage = WithBonus(damage, offense[DamageAddition] - guard[DamageReduction]);
    damage = WithBonus(damage, FiveElementReact::GetControllingAddition(attacker.heroInfo->fiveElement,
                                                                        defender.heroInfo->fiveElement));
    return {std::trunc(damage + FlatAddition(skill)), critical};
}

void Combat(Battlefield& field, BattleUnit& attacker, BattleUnit& defender, const Skill* skill) {
    // As they were when the blow fell: the talents that it sets off may change them.
    const float leech = attacker.GetActionAttr()[StateType::Leech];
    const float thorns = defender.GetActionAttr()[StateType::Throns];

    if (Dodges(field, attacker, defender)) return;
    const Roll roll = GetDamage(attacker, defender, skill);
    const bool blocked = Blocks(field, attacker, defender);
    // A roll of 87 is blocked down to 26. The figure for damage dealt counts this amount, before
    // shields, lock and sharer reduce it.
    const float dealt = std::max(1.0f, blocked ? std::trunc(roll.damage / 10 * kBlockedTenths) : roll.damage);
    attacker.figures.dealt += dealt;

    // Read before the sharing, which may already hurt the defender.
    const float prior = defender.Health();
    // Of 500 dealt, a shield of 100 leaves 400, a lock at 250 leaves 250, and a sharer at 0.5
    // leaves 125.
    float taken = ExecShields(field, defender, dealt);
    taken = ExecLockHealth(field, defender, taken);
    taken = ExecShareDamage(field, defender, taken);
    defender.figures.taken += taken;
    defender.Hurt(taken);
    if (blocked) {
        ShowAmount(field, defender, "-", taken, BattleText::Blocked);
    } else {
        field.Presenter().PlayHitAni({attacker, defender, skill, taken, roll.isCriticalStrike});
    }

    // A fatal blow counts only for the health that was there: 100 taken by a unit with 40 is a
    // wound of 40.
    const float wound = defender.IsDead() ? prior : taken;
    // Leech comes before thorns, so it can save the attacker: with 10 health, 20 leeched and 15 in
    // thorns leave 15, while the other order would fell it first.
    ExecLeech(field, attacker, std::trunc(leech * wound));
    ExecThorns(field, attacker, std::trunc(thorns * wound));

    TalentUtil::Exec(field, defender, TalentEmitType::BeAttack);
    TalentUtil::Exec(field, attacker, TalentEmitType::Health);
    TalentUtil::Exec(field, defender, TalentEmitType::Health);
    // Shown after the talents, which may have changed the health again.
    field.Presenter().ShowUnit(attacker);
    field.Presenter().ShowUnit(defender);
}

void Restore(Battlefield& field, BattleUnit& healer, BattleUnit& target, const Skill* skill) {
    field.Presenter().PlayRestore(target);
    if (target.IsInvincible()) return;

    // Worked out while the target still lies fallen, since the revival factor depends on it.
    const float amount = GetHealing(healer, target, skill);
    if (target.IsDead() && skill && skill->type == SkillType::Revive) {
        target.StandUp(amount);
    } else {
        target.Heal(amount);
    }
    // Counts the whole amount, including what exceeds the maximum.
    healer.figures.healed += amount;
    ShowAmount(field, target, "回血+", amount, BattleText::Gain);
    field.Presenter().ShowUnit(target);
}

float ExecShields(Battlefield& field, BattleUnit& defender, float damage) {
    float left = damage;
    // Shields gained in the wave are used up before those of talents. Against 80 damage, shields
    // of 30 and 100 absorb 30 and 50, and the second keeps 50.
    for (const UnitState& held : defender.AllState()) {
        State& shield = *held.state;
        if (shield.type != StateType::Shield || shield.surplusValue <= 0) continue;
        // A broken shield goes at the end of the round.
        if (shield.surplusValue < left) shield.currentRound = shield.sustainRound;
        const float absorbed = std::min(left, shield.surplusValue);
        shield.surplusValue -= absorbed;
        left -= absorbed;
    }
    if (left < damage) ShowAmount(field, defender, "吸收", damage - left, BattleText::Absorbed);
    return left;
}

void ShowAmount(Battlefield& field, const BattleUnit& unit, std::string_view prefix, float amount, BattleText kind) {
    // The format alone would round, and show 7.9 as 8.
    field.Presenter().ShowText(unit, fmt::format("{}{:.0f}", prefix, std::trunc(amount)), kind);
}

}  // namespace kelmora::Damage
