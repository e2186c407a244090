/*
 * Drives a wave by asking the timeline when a turn is due and then taking one action: a unit's
 * turn, the end of a round, or the end of the wave. Once the field is skipped the timeline is no
 * longer asked, so a single Advance plays the wave to its end.
 */
#include "game/battle/fight/Wave.h"

#include "game/battle/Pacing.h"
#include "game/battle/fight/States.h"

namespace kelmora {

Wave::Wave(BattlePresenter& presenter) : field(presenter) {
    timeline_.ExecAction(Pacing::kOpening);
}

void Wave::Advance(double seconds) {
    const double until = timeline_.Now() + seconds;
    while (!completeFlag_ && (field.IsSkipped() || timeline_.RunUntil(until))) {
        // Read only when a turn is due, so steps already queued have run before the battle turns
        // to skipping.
        if (skipFlag_) field.Skip();
        Action();
    }
}

void Wave::Action() {
    if (field.IsCombatComplete() || currentRound_ > kMaxRound) {
        completeFlag_ = true;
    } else if (BattleUnit* unit = GetActionHero()) {
        TakeTurn(*unit);
    } else {
        NextRound();
    }
}

// Speed is read afresh for each turn, so a change counts within the same round. Of equals, the
// first in AllHero's order acts.
BattleUnit* Wave::GetActionHero() const {
    UnitList waiting = field.AllHero();
    std::erase_if(waiting, [this](BattleUnit* unit) { return std::ranges::count(actionFinishList_, unit) > 0; });
    if (waiting.empty()) return nullptr;
    return std::ranges::max(waiting, {},
                            [](const BattleUnit* unit) { return unit->GetActionAttr()[StateType::Speed]; });
}

void Wave::TakeTurn(BattleUnit& unit) {
    // Comes before the check below: a fallen or stunned unit must use up its turn, or it would be
    // picked again without end.
    actionFinishList_.push_back(&unit);
    if (unit.IsDead() || unit.HasState(StateType::Stun)) return;

    if (Skill* skill = unit.GetSkill()) {
        // Replacing the last cast destroys it, which is possible because no step that refers to it
        // is left when a turn is due.
        cast_.emplace(field, timeline_, attacks_, unit, *skill).HandleSkill();
    } else {
        attacks_.HandleNormalAttack(unit);
    }
}

void Wave::NextRound() {
    // Every tick comes first: one may set off a talent that gives a state to a unit whose round is counted already.
    const UnitList units = field.AllHero();
    for (BattleUnit* unit : units) States::ExecStateLast(field, *unit);
    for (BattleUnit* unit : units) {
        States::ResetCooldown(*unit);
        field.Presenter().ShowUnit(*unit);
    }
    actionFinishList_.clear();
    if (++currentRound_ <= kMaxRound) field.Presenter().ShowRound(currentRound_);
    timeline_.ExecAction(Pacing::kBetweenTurns);
}

}  // namespace kelmora
