/*
 * Picks one of seven builder functions and has it roll a talent of its kind from fixed ranges. The
 * caller's HeroBuilderConfig runs through the whole roll: its valueMode steers the amounts, its
 * heroType decides whether a normal attack may heal, and the add-state builder writes a flag back
 * into it. Fields that a builder leaves alone keep the defaults of the talent's class.
 */
#include "game/model/TalentBuilder.h"

#include "engine/core/Random.h"
#include "game/foundation/UtilRandom.h"
#include "game/model/StateBuilder.h"

namespace kelmora::TalentBuilder {
namespace {

// On top of its even share among the seven kinds.
constexpr float kAddStateChance = 0.4f;

std::shared_ptr<Talent> BuildRage(HeroBuilderConfig& config) {
    constexpr AmountRange kRatio = {0.2f, 0.4f};
    auto talent = std::make_shared<Rage>();
    talent->healthRatio = Util::RandomNum(kRatio, config.valueMode);
    talent->criticalStrike = Util::RandomNum(kRatio, config.valueMode);
    talent->criticalDamage = Util::RandomNum(kRatio, config.valueMode);
    return talent;
}

std::shared_ptr<Talent> BuildRevive(HeroBuilderConfig& config) {
    constexpr AmountRange kHealth = {0.3f, 0.8f};
    auto talent = std::make_shared<Revive>();
    talent->healthRatio = Util::RandomNum(kHealth, config.valueMode);
    return talent;
}

std::shared_ptr<Talent> BuildAddState(HeroBuilderConfig& config) {
    // Set before RandomState receives the same config, so the state is rolled with the flag up.
    // The config is the caller's own, and nothing here lowers the flag again.
    config.talentStateFlag = true;
    auto talent = std::make_shared<AddStateTalent>();
    // The braces name the values left out of the draw, so Health never comes up here, though the
    // other builders leave emitType at that default.
    talent->emitType = Util::RandomValue<TalentEmitType>({TalentEmitType::Health});
    talent->state = *StateBuilder::RandomState(config);
    return talent;
}

std::shared_ptr<Talent> BuildNormalAttack(HeroBuilderConfig& config) {
    constexpr ByScope<AmountRange> kAttack = {{0.8f, 1.0f}, {1.5f, 1.8f}, {1.1f, 1.3f}};
    constexpr ByScope<AmountRange> kHeal = {{0.6f, 0.8f}, {1.2f, 1.4f}, {0.9f, 1.1f}};
    auto talent = std::make_shared<NormalAttackTalent>();
    BaseScope& scope = talent->scope;
    // Replaces the whole scope, so the target and the value must be set after this line.
    scope = BaseScope(Util::RandomValue<ScopeUnit>());
    // The coin is tossed for Support heroes only. A heal is weaker than an attack of the same
    // scope, such as 0.6 to 0.8 against 0.8 to 1.0.
    const bool heals = config.heroType == HeroType::Support && Util::IsHit();
    talent->type = heals ? ActionType::Heal : ActionType::Attack;
    scope.scopeTarget = heals ? BaseScope::kOwnSide : BaseScope::kEnemySide;
    scope.value = Util::RandomNum((heals ? kHeal : kAttack)[scope.scopeUnit], config.valueMode);
    return talent;
}

std::shared_ptr<Talent> BuildLockHealth(HeroBuilderConfig& config) {
    constexpr AmountRange kSpared = {0.5f, 0.75f};
    auto talent = std::make_shared<LockHealth>();
    // The roll is the share of health spared, while the talent stores the cap on a hit: 0.75
    // spared becomes a cap of 0.25, and 0.5 a cap of 0.5.
    talent->healthRatio = 1 - Util::RandomNum(kSpared, config.valueMode);
    return talent;
}

std::shared_ptr<Talent> BuildInvincible(HeroBuilderConfig& config) {
    constexpr std::pair kRounds = {1, 2};
    constexpr AmountRange kAttack = {0.2f, 0.4f};
    auto talent = std::make_shared<Invincible>();
    talent->round = Util::RandomNum(kRounds, config.valueMode);
    talent->attack = Util::RandomNum(kAttack, config.valueMode);
    return talent;
}

std::shared_ptr<Talent> BuildShareDamage(HeroBuilderConfig& config) {
    constexpr AmountRange kShared = {0.2f, 0.5f};
    constexpr AmountRange kReduced = {0.1f, 0.5f};
    auto talent = std::make_shared<ShareDamage>();
    talent->damageRatio = Util::RandomNum(kShared, config.valueMode);
    talent->reductionRatio = Util::RandomNum(kReduced, config.valueMode);
    talent->scopeUnit = Util::RandomValue<ScopeUnit>({ScopeUnit::Random});
    // Only a single-target scope needs this choice; otherwise singleType stays at MaxAttack.
    if (talent->scopeUnit == ScopeUnit::Single) {
        talent->singleType = Util::RandomValue<SingleType>({SingleType::Default, SingleType::Random});
    }
    return talent;
}

constexpr std::array kBuilders = {BuildRage,       BuildRevive,     BuildAddState,   BuildNormalAttack,
                                  BuildLockHealth, BuildInvincible, BuildShareDamage};

}  // namespace

std::shared_ptr<Talent> RandomTalent(HeroBuilderConfig& config) {
    // The add-state builder is in the array too, so its full chance is 0.4 + 0.6 / 7, about 0.49,
    // and each other kind has about 0.09.
    const auto build = Util::IsHit(kAddStateChance) ? BuildAddState : GameRandom().Pick(kBuilders);
    std::shared_ptr<Talent> talent = build(config);
    talent->SetQuality(config.valueMode);
    return talent;
}

}  // namespace kelmora::TalentBuilder
