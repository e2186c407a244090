/*
 * Puts states on units and works them off at the end of a round. AddState rolls against
 * resistance, then either clears held states or stacks a private copy of the template, with its
 * amount worked out once from the attacker's attack at that moment. ExecStateLast later pays that
 * stored amount out through Tick, and ResetCooldown ages the copies and drops those that have run
 * out.
 */
#include "game/battle/fight/States.h"

#include <cmath>

#include "game/battle/fight/Damage.h"
#include "game/battle/fight/TalentUtil.h"
#include "game/battle/fight/Targeting.h"
#include "game/foundation/Util.h"
#include "game/model/FiveElementReact.h"
#include "game/model/StateUtil.h"

namespace kelmora::States {
namespace {

// A probability of 1 or more skips both the roll and the resistance. Below that, resistances add
// up, but only against a debuff: 0.8 against two states of 0.2 leaves a chance of 0.4.
bool TakesHold(const State& state, const BattleUnit& defender) {
    if (state.probability >= 1) return true;
    float resistance = 0;
    for (const UnitState& held : defender.AllState()) {
        if (held.state->type == StateType::ResistantAbnormal) resistance += held.state->value;
    }
    return Util::IsHit(state.probability - (state.isBuff ? 0 : resistance));
}

bool IsClearedBy(const State& clearing, const State& state) {
    return clearing.TargetsEnemy() ? state.isBuff == state.clearable : !state.isBuff;
}

bool HasAmount(StateType type) {
    return type == StateType::Restore || type == StateType::Shield || type == StateType::Bleed;
}

// The base is cut to a whole number before the element's addition, and the sum is not cut again
// here. Attack 250 with value 0.33 gives 82; an addition of 0.25 makes it 102.5, of which Tick
// uses 102.
float GetAmount(const State& state, const BattleUnit& attacker, const BattleUnit& defender) {
    const auto addition = state.type == StateType::Restore ? FiveElementReact::GetGenerationAddition
                                                           : FiveElementReact::GetControllingAddition;
    const float amount = std::trunc(attacker.GetActionAttr()[StateType::Attack] * state.value);
    return std::max(0.0f, amount + amount * addition(attacker.heroInfo->fiveElement, defender.heroInfo->fiveElement));
}

std::string Announcement(const State& state) {
    const std::string name = EnumUtil::GetName(state.type);
    if (StateUtil::IsOnlyDebuff(state.type)) return Util::Colored(name, "red");
    if (HasAmount(state.type)) return Util::Colored(name, "green");
    const std::string change =
        fmt::format("{}{}{}", state.isBuff ? '+' : '-', Util::FormatNum(state.value, true), name);
    return Util::Colored(change, state.isBuff ? "green" : "red");
}

// The source is null for states that come from a talent's own buff, and then nobody is credited.
void Tick(Battlefield& field, BattleUnit& unit, const UnitState& held) {
    const float amount = std::max(0.0f, std::trunc(held.state->surplusValue));
    if (held.state->type == StateType::Restore) {
        Damage::ShowAmount(field, unit, "回血+", amount, BattleText::Gain);
        unit.Heal(amount);
        if (held.source) held.source->figures.healed += amount;
    } else if (held.state->type == StateType::Bleed) {
        Damage::ShowAmount(field, unit, "流失-", amount, BattleText::Loss);
        // The text above shows the bleeding before shields, while health and figures count only
        // what gets past them.
        const float lost = std::trunc(Damage::ExecShields(field, unit, amount));
        unit.Hurt(lost);
        if (held.source) {
            held.source->figures.dealt += lost;
            unit.figures.taken += lost;
        }
    }
}

}  // namespace

void AddState(Battlefield& field, const State& state, BattleUnit& attacker, BattleUnit& defender) {
    if (!TakesHold(state, defender)) return;

    if (state.type == StateType::ReduceState) {
        defender.RemoveStates([&](const UnitState& held) { return IsClearedBy(state, *held.state); });
    } else {
        // The copy carries the rounds and the amount of this one holding, so the template stays
        // fit for the next use.
        const auto copy = ShallowCopy(state);
        if (HasAmount(state.type)) copy->surplusValue = GetAmount(state, attacker, defender);
        defender.StackState({.state = copy, .origin = &state, .source = &attacker});
        // The maximum depends on held Health states, so it is worked out anew once the state is
        // stacked.
        if (state.type == StateType::Health) defender.ResetMaxHealth();
        field.Presenter().ShowText(defender, Announcement(state), BattleText::State);
    }
    field.Presenter().ShowUnit(defender);
}

void Spread(Battlefield& field, const State& state, BattleUnit& owner) {
    for (BattleUnit* target : Targeting::GetTargetHeros(field, owner, state)) AddState(field, state, owner, *target);
}

void ExecStateLast(Battlefield& field, BattleUnit& unit) {
    if (unit.IsDead()) return unit.RemoveStates([](const UnitState&) { return true; });
    if (unit.IsInvincible()) return;

    for (const UnitState& held : unit.AllState()) {
        // A bleed may fell the unit midway, and the states after it must then not heal or hurt it.
        if (!unit.IsDead()) Tick(field, unit, held);
    }
    // Runs even for a unit that has just bled to death, so that a talent waiting for this event
    // can still raise it.
    TalentUtil::Exec(field, unit, TalentEmitType::Health);
}

void ResetCooldown(BattleUnit& unit) {
    for (const auto& skill : unit.heroInfo->skills) skill->times = std::max(0, skill->times - 1);
    // Counted up before the comparison: from 0, a state with a sustainRound of 2 outlives the
    // first call and goes at the second.
    for (const UnitState& held : unit.States()) ++held.state->currentRound;
    unit.RemoveStates([](const UnitState& held) { return held.state->currentRound >= held.state->sustainRound; });
    unit.ResetMaxHealth();
}

}  // namespace kelmora::States
