/*
 * Matches a unit's talents to an event and runs the handler for each one's exact kind. Handlers
 * act through the unit's states: a buff made by BuffFrom names its talent as origin, which is how
 * a later event finds out that the talent is already at work. `useFlag` limits some talents to a
 * single use.
 */
#include "game/battle/fight/TalentUtil.h"

#include "game/battle/fight/States.h"

namespace kelmora::TalentUtil {
namespace {

UnitState BuffFrom(const Talent& talent, StateType type, float value, int rounds) {
    const auto state = std::make_shared<State>(type);
    state->value = value;
    state->sustainRound = rounds;
    return {.state = state, .origin = &talent};
}

void Handler(Battlefield& field, BattleUnit& unit, AddStateTalent& talent) {
    States::Spread(field, talent.state, unit);
}

// The attack buff doubles as the timer. While the unit holds it, each event stands the unit up at
// 1 health; once it expires, the protection ends. A unit already invincible does not spend the
// talent.
void Handler(Battlefield& field, BattleUnit& unit, Invincible& talent) {
    if (unit.Health() <= 1 && !talent.useFlag && !unit.IsInvincible()) {
        talent.useFlag = true;
        const UnitState might = BuffFrom(talent, StateType::Attack, talent.attack, talent.round);
        might.state->clearable = false;
        unit.AddState(might);
    }
    if (!unit.HasStateFrom(talent)) return;
    unit.StandUp(1);
    field.Presenter().ShowText(unit, talent.name, BattleText::Notice);
}

// Health decides when this ends, so the buffs get kMaxRound rounds. With a maximum of 1000 and a
// ratio of 0.5, they come at 499 and go at 500.
void Handler(Battlefield& /*field*/, BattleUnit& unit, Rage& talent) {
    if (unit.IsDead() || unit.Health() >= unit.MaxHealth() * talent.healthRatio) {
        unit.RemoveStates([&](const UnitState& held) { return held.origin == &talent; });
    } else if (!unit.HasStateFrom(talent)) {
        unit.AddState(BuffFrom(talent, StateType::CriticalStrike, talent.criticalStrike, kMaxRound));
        unit.AddState(BuffFrom(talent, StateType::CriticalDamage, talent.criticalDamage, kMaxRound));
    }
}

void Handler(Battlefield& field, BattleUnit& unit, Revive& talent) {
    if (!unit.IsDead() || talent.useFlag || unit.IsInvincible()) return;
    talent.useFlag = true;
    unit.StandUp(unit.MaxHealth() * talent.healthRatio);
    field.Presenter().ShowText(unit, talent.name, BattleText::Notice);
}

// A kind that is not listed in the call is passed over silently; a new one needs a Handler and a
// place in that list.
template <class... Kinds>
void Invoke(Battlefield& field, BattleUnit& unit, Talent& talent) {
    ((talent.IsExactly<Kinds>() ? Handler(field, unit, static_cast<Kinds&>(talent)) : void()), ...);
}

}  // namespace

void Exec(Battlefield& field, BattleUnit& unit, TalentEmitType emitType) {
    for (const auto& talent : unit.heroInfo->talents) {
        if (talent->emitType == emitType) Invoke<AddStateTalent, Invincible, Rage, Revive>(field, unit, *talent);
    }
}

}  // namespace kelmora::TalentUtil
