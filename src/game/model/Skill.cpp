/*
 * Rates and describes active skills, and checks their numbers after loading. GetDesc joins the
 * sentence of the main effect, picked by skill type, with the text of each state and the cooldown,
 * while Power adds up the skill's figures and those of its states.
 */
#include "game/model/Skill.h"

#include "game/foundation/UtilText.h"
#include "game/model/Attr.h"
#include "game/model/StateUtil.h"

namespace kelmora {
namespace {

// "200%", or "200%+300额外" once upgraded.
std::string AmountText(const Skill& skill, float ratio = 1) {
    // The ratio scales the skill's own share alone: a value of 2 at 1.5 reads as 300%, and the
    // flat addition of the upgrades follows unscaled.
    std::string text = Util::FormatNum(skill.value * ratio, true);
    if (skill.GetAddition() > 0) text += fmt::format("+{}额外", skill.GetAddition());
    return StateUtil::Highlight(text);
}

std::string BuildByAttack(const Skill& skill) {
    std::string text = fmt::format("对{}造成攻击力{}的伤害", StateUtil::GetScopeUnitName(skill), AmountText(skill));
    if (skill.ignoreDefense > 0)
        text += fmt::format("，忽略目标{}防御", StateUtil::HighlightPercent(skill.ignoreDefense));
    return text;
}

std::string BuildByRestore(const Skill& skill) {
    return fmt::format("回复{}生命值，回复量为攻击力的{}", StateUtil::GetScopeUnitName(skill), AmountText(skill));
}

std::string BuildByRevive(const Skill& skill) {
    return fmt::format(
        "复活友方死亡单位，并回复攻击力{}的生命，如果无死亡单位，则为友方生命值最低的单位回复攻击力{}的生命值",
        AmountText(skill, Skill::kRevivalFactor), AmountText(skill));
}

}  // namespace

KELMORA_REGISTER(Skill);

Skill::Skill(SkillType skillType, ScopeUnit scope) : BaseScope(kClass, scope), type(skillType) {
    addFlag = false;
    icon = "Icons/Common/Skill";
    cover = type == SkillType::Attack ? RandomCover() : fmt::format("Icons/Skill/{}", EnumName(type));
}

int Skill::Power() const {
    constexpr int kNeutralCooldown = 4;
    constexpr float kPerAmount = 10;
    constexpr float kPerCount = 100;
    constexpr float kPerAddition = 500;

    float power = value / kPerAmount;
    power += ignoreDefense / kPerAmount;
    // Four rounds are neutral: a cooldown of 2 adds 0.02 and one of 6 takes 0.02 away.
    power += static_cast<float>(kNeutralCooldown - cooldown) / kPerCount;
    power += kScopePower[scopeUnit];
    power += static_cast<float>(GetAddition()) / kPerAddition;
    for (const auto& state : states) {
        // A state counts here by its scope, stacks and rounds. Its amount and probability do not
        // enter the skill's rating.
        power += kScopePower[state->scopeUnit] + static_cast<float>(state->maxAddTimes) / kPerCount +
                 static_cast<float>(state->sustainRound) / kPerCount;
    }
    return PowerConfig::Truncate(power * PowerConfig::per);
}

std::string Skill::GetDesc() const {
    constexpr std::array kConnectors = {"；并且", "；另外", "；最后"};
    std::string text = SkillUtil::BuildDesc(*this);
    for (std::size_t i = 0; i < states.size(); ++i) {
        // A fourth state and later ones would follow without a connector, as the check keeps the
        // index inside the array.
        if (i < kConnectors.size()) text += kConnectors[i];
        text += states[i]->GetDesc();
    }
    return fmt::format("{}。技能冷却{}回合", text, cooldown);
}

std::string Skill::GetLevel() const {
    return star > 0 ? fmt::format("<color=green>+{}</color>", star) : "";
}

void Skill::AfterRead() {
    BaseScope::AfterRead();
    // Loading may have overwritten the constructor's value, so it is set again.
    addFlag = false;
    HoldCount(cooldown);
    HoldCount(times);
    HoldAmount(ignoreDefense);
}

std::string SkillUtil::BuildDesc(const Skill& skill) {
    // The skill type's index picks the builder, so the order must be that of SkillType. The
    // assertion notices a missing builder but not two that are swapped.
    constexpr std::array kBuilders = {BuildByAttack, BuildByRestore, BuildByRevive};
    static_assert(kBuilders.size() == kEnumCount<SkillType>);
    return kBuilders[EnumIndex(skill.type)](skill);
}

}  // namespace kelmora
