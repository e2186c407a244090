/*
 * Writes the sentences about states for three settings: an effect that a skill or talent may
 * cause, a hero's innate state, and a state active on a battle unit. The first shows the rolled
 * shares, the last the running figures for healing, shields and bleeding. The innate text is the
 * first one with its closing words about duration cut out.
 */
#include "game/model/StateUtil.h"

#include "game/foundation/UtilText.h"
#include "game/model/CombatLimits.h"

namespace kelmora::StateUtil {
namespace {

constexpr std::string_view kGreen = "#00A400";
constexpr std::string_view kUntilTheEnd = "，持续到战斗结束";

std::string_view Direction(const State& state) {
    return state.isBuff ? "提升" : "降低";
}

std::string ColoredChange(const State& state) {
    return Util::Colored(Util::FormatNum(state.value, true), state.isBuff ? kGreen : "red");
}

std::string DescribeEffect(const State& state) {
    const std::string target = GetScopeUnitName(state);
    const std::string name = EnumUtil::GetName(state.type);
    const std::string amount = HighlightPercent(state.value);
    // Types with a sentence of their own return from the switch; the others are plain changes to
    // an attribute and go on below.
    switch (state.type) {
        case StateType::ReduceState:
            return fmt::format("清除{}身上所有{}", target, state.isBuff ? "异常状态" : "增益状态");
        case StateType::Bleed: return fmt::format("对{}附加{}状态，每回合造成攻击力{}的伤害", target, name, amount);
        case StateType::Stun:
        case StateType::Paralysis:
        case StateType::Confusion: return fmt::format("对{}附加{}状态", target, name);
        case StateType::Restore:
            return fmt::format("给{}添加一个回复生命的状态，每回合回复攻击力{}的生命", target, amount);
        case StateType::Shield:
            return fmt::format("给{}附加一个吸收伤害的护盾，能够吸收攻击力{}的伤害", target, amount);
        default: break;
    }
    // Colours aside, a buff of 0.2 on the holder reads "提升自身20%", followed by the attribute's
    // name.
    std::string text = fmt::format("{}{}{}{}", Direction(state), target, ColoredChange(state), name);
    if (state.maxAddTimes > 1) text += fmt::format("，最多叠加{}层", Highlight(state.maxAddTimes));
    return text;
}

std::string DescribeActiveEffect(const State& state) {
    // In battle surplusValue holds an amount rather than a share, so it is printed as a number and
    // not as a percentage.
    const std::string surplus = Util::NumberText(state.surplusValue);
    switch (state.type) {
        case StateType::Restore: return fmt::format("：每回合回复{}生命", Highlight(surplus));
        case StateType::Shield: return fmt::format("：剩余吸收量{}", Highlight(surplus));
        case StateType::Bleed: return fmt::format("：每回合流失{}生命", Util::Colored(surplus, "red"));
        case StateType::Stun:
        case StateType::Paralysis:
        // These have no figure to show, so the name and the duration make up the whole text.
        case StateType::Confusion: return {};
        default: return fmt::format("{}{}", Direction(state), ColoredChange(state));
    }
}

}  // namespace

std::string GetScopeUnitName(const BaseScope& scope) {
    std::string name = EnumUtil::GetName(scope.scopeUnit);
    if (scope.scopeUnit == ScopeUnit::Random) name += fmt::format("{}个", scope.randomNum);
    if (scope.scopeUnit == ScopeUnit::Single) {
        // Default stands for the holder only on its own side; against the enemy it goes by its
        // enum name like the other single types.
        if (scope.singleType == SingleType::Default && !scope.TargetsEnemy()) return "自身";
        name = EnumUtil::GetName(scope.singleType);
    }
    return fmt::format("{}{}目标", scope.TargetsEnemy() ? "敌方" : "友方", name);
}

std::string BuildDesc(const State& state) {
    std::string text;
    // A stun with a probability of 1 still opens with "100%概率", while an attack buff mentions its
    // chance only below 1.
    if (IsProbability(state.type) || state.probability < 1) text = HighlightPercent(state.probability) + "概率";
    text += DescribeEffect(state);
    if (state.sustainRound == kMaxRound) return text.append(kUntilTheEnd);
    return fmt::format("{}，持续{}回合", text, Highlight(state.sustainRound));
}

std::string BuildInnateDesc(const State& state) {
    // This must match kUntilTheEnd exactly, or the search finds nothing and the words stay in the
    // text.
    constexpr std::string_view kLasting = "，持续到战斗结束";
    std::string text = state.GetDesc();
    // After an erasure the rest of the text moves up to `at`, so the search goes on from the same
    // place.
    for (size_t at = text.find(kLasting); at != std::string::npos; at = text.find(kLasting, at)) {
        text.erase(at, kLasting.size());
    }
    return text;
}

std::string BuildExistDesc(const State& state) {
    std::string text = EnumUtil::GetName(state.type) + DescribeActiveEffect(state);
    if (state.sustainRound == kMaxRound) return text.append(kUntilTheEnd);
    // currentRound counts the rounds that have ended, so 0 is shown as the first round.
    return fmt::format("{}，持续{}回合，当前第{}回合", text, state.sustainRound, state.currentRound + 1);
}

std::string Highlight(std::string_view figure) {
    return Util::Colored(figure, kGreen);
}

std::string Highlight(int count) {
    return Highlight(std::to_string(count));
}

std::string HighlightPercent(float share) {
    return Highlight(Util::FormatNum(share, true));
}

}  // namespace kelmora::StateUtil
