/*
 * Gives the kinds of talent their ratings, their texts and their checks after loading. A rating
 * adds a talent's rolled shares to a fixed worth or a scope's share, and PowerOf brings the sum to
 * the common scale. Each AfterRead runs its parent's first and then holds the kind's own values.
 */
#include "game/model/Talent.h"

#include "game/model/Attr.h"
#include "game/model/StateUtil.h"

namespace kelmora {
namespace {

using StateUtil::HighlightPercent;

// What a kind is worth before its rolled values.
constexpr float kLockHealthWorth = 0.8f;
constexpr float kInvincibleWorth = 1;
constexpr float kRageWorth = 0.3f;
constexpr float kReviveWorth = 0.7f;
constexpr float kShareDamageWorth = 0.1f;

constexpr float kRoundsPerWorth = 10;

int PowerOf(float worth) {
    return PowerConfig::Truncate(worth * PowerConfig::per);
}

// The parameters are references to the fields themselves, so the held values are written back:
// -0.2 becomes 0 and 1.5 becomes 1.
void HoldRatios(std::same_as<EncryptFloat> auto&... ratios) {
    ((ratios = std::clamp<float>(ratios, 0, 1)), ...);
}

}  // namespace

KELMORA_REGISTER(Talent);
KELMORA_REGISTER(AddStateTalent);
KELMORA_REGISTER(NormalAttackTalent);
KELMORA_REGISTER(LockHealth);
KELMORA_REGISTER(Invincible);
KELMORA_REGISTER(Rage);
KELMORA_REGISTER(Revive);
KELMORA_REGISTER(ShareDamage);

Talent::Talent(const RecordClass& actualClass, std::string_view kindName) : Book(actualClass) {
    name = kindName;
    addFlag = false;
    icon = "Icons/Common/Talent";
    cover = RandomCover();
}

int Talent::Power() const {
    // The rating of a kind without a formula of its own, equal to a worth of 1.
    return PowerConfig::per;
}

void Talent::AfterRead() {
    Book::AfterRead();
    addFlag = false;
}

std::string AddStateTalent::GetDesc() const {
    // The state's own sentence brings its chance and duration, so only the trigger is added here.
    return fmt::format("{}时触发，{}", EnumUtil::GetName(emitType), state.GetDesc());
}

int NormalAttackTalent::Power() const {
    return PowerOf(scope.value + kScopePower[scope.scopeUnit]);
}

std::string NormalAttackTalent::GetDesc() const {
    const std::string target = StateUtil::GetScopeUnitName(scope);
    const std::string amount = HighlightPercent(scope.value);
    if (type == ActionType::Heal) return fmt::format("普通攻击变成给{}回复生命值，回复量为攻击力{}", target, amount);
    return fmt::format("普通攻击变成攻击{}，造成攻击力{}的伤害", target, amount);
}

int LockHealth::Power() const {
    // The ratio is a cap on damage, so a lower one is worth more: 0.3 gives 0.7 + 0.8 = 1.5, while
    // 0.5 gives 1.3.
    return PowerOf(1 - healthRatio + kLockHealthWorth);
}

std::string LockHealth::GetDesc() const {
    return fmt::format("每次受到的直接伤害不会超过自身生命值的{}", HighlightPercent(healthRatio));
}

void LockHealth::AfterRead() {
    Talent::AfterRead();
    HoldRatios(healthRatio);
}

int Invincible::Power() const {
    // Ten rounds are worth as much as an attack bonus of 100%: a bonus of 0.5 for 3 rounds gives
    // 0.5 + 0.3 + 1 = 1.8.
    return PowerOf(attack + static_cast<float>(round) / kRoundsPerWorth + kInvincibleWorth);
}

std::string Invincible::GetDesc() const {
    return fmt::format(
        "受到致命伤害时，将保留一滴血并免疫所有伤害（无法受到治疗），并且提高攻击力{}，持续{}回合，战斗内只生效一次",
        HighlightPercent(attack), StateUtil::Highlight(round));
}

void Invincible::AfterRead() {
    Talent::AfterRead();
    HoldCount(round);
    HoldRatios(attack);
}

int Rage::Power() const {
    // A higher health threshold rates more, since the rage then sets in earlier.
    return PowerOf(healthRatio + criticalStrike + criticalDamage + kRageWorth);
}

std::string Rage::GetDesc() const {
    return fmt::format("生命值低于{}时，提高暴击{}和暴击伤害{}", HighlightPercent(healthRatio),
                       HighlightPercent(criticalStrike), HighlightPercent(criticalDamage));
}

void Rage::AfterRead() {
    Talent::AfterRead();
    HoldRatios(healthRatio, criticalStrike, criticalDamage);
}

int Revive::Power() const {
    return PowerOf(healthRatio + kReviveWorth);
}

std::string Revive::GetDesc() const {
    return fmt::format("死亡后立即复活，并回复{}生命，战斗内只生效一次", HighlightPercent(healthRatio));
}

void Revive::AfterRead() {
    Talent::AfterRead();
    HoldRatios(healthRatio);
}

int ShareDamage::Power() const {
    // The health threshold is left out of the sum. A damageRatio of 0.3 and a reductionRatio of
    // 0.2 give 0.6 before the scope's share.
    return PowerOf(damageRatio + reductionRatio + kScopePower[scopeUnit] + kShareDamageWorth);
}

std::string ShareDamage::GetDesc() const {
    // For a single ally the text tells which one is meant, so the name of singleType replaces that
    // of the scope.
    const std::string allies =
        scopeUnit == ScopeUnit::Single ? EnumUtil::GetName(singleType) : EnumUtil::GetName(scopeUnit);
    return fmt::format("分摊友方{}目标受到伤害的{}，并减少此次伤害{}，生命值大于{}时触发", allies,
                       HighlightPercent(damageRatio), HighlightPercent(reductionRatio), HighlightPercent(healthRatio));
}

void ShareDamage::AfterRead() {
    Talent::AfterRead();
    HoldRatios(damageRatio, healthRatio, reductionRatio);
}

}  // namespace kelmora
