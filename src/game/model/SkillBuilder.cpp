/*
 * Rolls a complete skill from a hero's settings: its target, cooldown, amount, look and states.
 * The settings are shared with the state rolls, which add to their ruled-out types, so a second
 * skill rolled with the same settings has fewer states to draw from.
 */
#include "game/model/SkillBuilder.h"

#include "engine/core/Random.h"
#include "game/foundation/UtilRandom.h"
#include "game/model/SkillAsset.h"
#include "game/model/StateBuilder.h"

namespace kelmora::SkillBuilder {
namespace {

struct SkillTerms {
    ByScope<AmountRange> amount;
    std::array<int, 2> cooldowns;
};

// The inner ranges are picked by scope. Those of a revival are alike, and Aim makes its scope
// Single in any case.
constexpr SkillTerms kTerms[kEnumCount<SkillType>] = {
    {{{1.5f, 2.5f}, {4.5f, 5.5f}, {2.5f, 3.5f}}, {2, 3}},  // Attack
    {{{1.0f, 1.8f}, {3.5f, 4.5f}, {2.0f, 2.5f}}, {2, 3}},  // Restore
    {{{2.0f, 3.0f}, {2.0f, 3.0f}, {2.0f, 3.0f}}, {3, 4}},  // Revive
};

constexpr std::pair kStateCount = {0, 3};
constexpr float kIgnoreDefenseChance = 0.2f;
constexpr AmountRange kIgnoredDefense = {0.05f, 0.2f};

void Aim(Skill& skill) {
    switch (skill.type) {
        case SkillType::Attack: skill.scopeTarget = BaseScope::kEnemySide; break;
        case SkillType::Restore:
            if (skill.scopeUnit == ScopeUnit::Single) skill.singleType = SingleType::MinHealth;
            break;
        case SkillType::Revive:
            skill.scopeUnit = ScopeUnit::Single;
            skill.singleType = SingleType::Default;
            break;
    }
}

void Dress(Skill& skill) {
    const SkillAsset& asset = SkillAssetUtil::Build(skill.type, skill.scopeUnit);
    skill.name = asset.name;
    skill.assetId = asset.id;
    skill.color = Util::IsHit() ? Util::RandomColor() : "#FFF";
}

}  // namespace

std::shared_ptr<Skill> RandomSkill(HeroBuilderConfig& config) {
    const SkillTerms& terms = kTerms[EnumIndex(config.skillType)];
    auto skill = std::make_shared<Skill>(config.skillType, config.scopeUnit);
    // This must come before the amount and the look are rolled: a revival changes the scope to
    // Single here, and both later steps read the scope from the skill rather than from the
    // settings.
    Aim(*skill);
    skill->fiveElement = config.fiveElement;
    skill->cooldown = GameRandom().Pick(terms.cooldowns);
    skill->value = Util::RandomNum(terms.amount[skill->scopeUnit], config.valueMode);
    const int stateCount = Util::RandomNum(kStateCount, config.valueMode);
    if (skill->type == SkillType::Attack && Util::IsHit(kIgnoreDefenseChance)) {
        skill->ignoreDefense = Util::RandomNum(kIgnoredDefense, config.valueMode);
    }
    Dress(*skill);
    // The list grows with each pass and is handed to the next roll, which therefore avoids the
    // types the skill already has.
    for (int i = 0; i < stateCount; ++i) skill->states.push_back(StateBuilder::RandomState(config, skill->states));
    skill->SetQuality(config.valueMode);
    return skill;
}

std::shared_ptr<Skill> RandomSkill() {
    HeroBuilderConfig config;
    return RandomSkill(config);
}

}  // namespace kelmora::SkillBuilder
