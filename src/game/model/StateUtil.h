// The groups of state types, and the sentences that describe states. States are rolled, so their texts are built from
// their values rather than stored.
#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "game/model/State.h"

namespace kelmora::StateUtil {

inline constexpr std::array kOnlyDebuffStates = {StateType::Bleed, StateType::Stun, StateType::Paralysis,
                                                 StateType::Confusion};
inline constexpr std::array kOnlyBuffStates = {StateType::Shield, StateType::Throns, StateType::Restore};

constexpr bool IsOnlyDebuff(StateType type) {
    return std::ranges::count(kOnlyDebuffStates, type) > 0;
}

constexpr bool IsOnlyBuff(StateType type) {
    return std::ranges::count(kOnlyBuffStates, type) > 0;
}

// The states that take effect by chance, and whose texts always show it.
constexpr bool IsProbability(StateType type) {
    return IsOnlyDebuff(type) || type == StateType::ReduceState;
}

// "敌方随机3个目标", or "自身".
std::string GetScopeUnitName(const BaseScope& scope);

// A state as the effect of a skill or talent.
std::string BuildDesc(const State& state);
// One of a hero's own states. They always last the whole battle, which goes without saying.
std::string BuildInnateDesc(const State& state);
// A state that a battle unit is under.
std::string BuildExistDesc(const State& state);

// A figure in the green of these texts.
std::string Highlight(std::string_view figure);
std::string Highlight(int count);
std::string HighlightPercent(float share);

}  // namespace kelmora::StateUtil
