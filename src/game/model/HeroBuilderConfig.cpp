/*
 * Rolls the settings of a hero and answers which skills and states its class may have. The class
 * is fixed first, because the skill roll and the lookups by class depend on it. One table holds a
 * row per class, with a pool for talent states and a list of exclusions; Warrior and Mage share
 * theirs. What the builders rule out later is kept in the config and joined to the exclusions on
 * request.
 */
#include "game/model/HeroBuilderConfig.h"

#include <span>

#include "game/foundation/UtilRandom.h"

namespace kelmora {
namespace {

using enum StateType;

constexpr float kMaleChance = 0.6f;

constexpr std::array kTankTalentStates = {Health,
                                          Attack,
                                          Defense,
                                          Block,
                                          Throns,
                                          CounterAttack,
                                          Dodge,
                                          ResistCriticalStrike,
                                          ResistCriticalDamage,
                                          NormalAttackReduction,
                                          SkillAttackReduction,
                                          DamageReduction,
                                          Restore};
constexpr std::array kStrikerTalentStates = {
    Health, Attack,    Speed, CriticalStrike,       CriticalDamage,      Hit,           Dodge,
    Leech,  Penetrate, Combo, NormalAttackAddition, SkillAttackAddition, DamageAddition};
constexpr std::array kSupportTalentStates = {Health,
                                             Attack,
                                             Defense,
                                             Block,
                                             HealingEffect,
                                             Dodge,
                                             ResistCriticalStrike,
                                             ResistCriticalDamage,
                                             SkillAttackAddition,
                                             DamageReduction,
                                             DamageAddition};

constexpr std::array kTankExcludes = {HealingEffect, ReceivingHealingEffect, ReduceState,
                                      Speed,         CriticalStrike,         CriticalDamage};
// Health is excluded here although kStrikerTalentStates offers it: the exclusions are not applied
// to the talent pool.
constexpr std::array kStrikerExcludes = {Health,  HealingEffect,        ReceivingHealingEffect, ReduceState,
                                         Restore, ResistCriticalStrike, ResistCriticalDamage};
constexpr std::array kSupportExcludes = {Leech};

struct ClassStates {
    std::span<const StateType> talentStates;
    std::span<const StateType> excludes;
};

// Rows are picked by EnumIndex, so they must follow the order of HeroType. A class added without a
// row would get two empty spans and no compile error.
constexpr ClassStates kClassStates[kEnumCount<HeroType>] = {
    {kTankTalentStates, kTankExcludes},        // Tank
    {kStrikerTalentStates, kStrikerExcludes},  // Warrior
    {kStrikerTalentStates, kStrikerExcludes},  // Mage
    {kSupportTalentStates, kSupportExcludes},  // Support
};

}  // namespace

HeroBuilderConfig::HeroBuilderConfig() : HeroBuilderConfig(Util::RandomValue<HeroType>()) {}

// Members are initialised in the order of their declaration, so ExcludeSkills can read heroType
// here but must not touch ruledOutStates, which does not exist yet.
HeroBuilderConfig::HeroBuilderConfig(HeroType ofType)
    : heroType(ofType),
      fiveElement(Util::RandomValue<FiveElement>({FiveElement::All})),
      scopeUnit(Util::RandomValue<ScopeUnit>()),
      valueMode(Util::GetValueMode()),
      skillType(Util::RandomValue(ExcludeSkills())),
      gender(Util::IsHit(kMaleChance) ? Gender::Male : Gender::Female) {}

std::vector<SkillType> HeroBuilderConfig::ExcludeSkills() const {
    if (heroType == HeroType::Support) return {SkillType::Attack};
    return {SkillType::Revive, SkillType::Restore};
}

// Works on a copy, so asking does not change ruledOutStates. Duplicates are kept: a Tank with one
// type ruled out gets 1 + 6 = 7 entries, even if its class excludes that type too.
std::vector<StateType> HeroBuilderConfig::ExcludeStates() const {
    std::vector<StateType> types = ruledOutStates;
    std::ranges::copy(kClassStates[EnumIndex(heroType)].excludes, std::back_inserter(types));
    return types;
}

// Returns the whole pool; neither ruledOutStates nor the class's exclusions are taken out of it.
std::vector<StateType> HeroBuilderConfig::TalentStates() const {
    const auto types = kClassStates[EnumIndex(heroType)].talentStates;
    return {types.begin(), types.end()};
}

}  // namespace kelmora
