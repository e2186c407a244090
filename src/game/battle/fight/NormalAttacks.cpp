/*
 * Turns a unit's normal attack into blows along one of two paths. In a skipped battle
 * ResolveAtOnce deals them all within the call; otherwise Perform rolls the follow-ups first and
 * queues rushes, projectiles, counter-attacks and combos on the timeline. Both paths end in
 * DoNormalAttack, which drops blows that involve the fallen and restarts the wait before the next
 * turn. Queued steps hold `this` and references to the units, so these must outlive the pending
 * steps.
 */
#include "game/battle/fight/NormalAttacks.h"

#include "game/battle/Pacing.h"
#include "game/battle/fight/Damage.h"
#include "game/battle/fight/TalentUtil.h"
#include "game/battle/fight/Targeting.h"
#include "game/foundation/UtilRandom.h"

namespace kelmora {
namespace {

// The delays of one kind of attacker. A counter-attack, and a fighter's combo, also wait for the first blow to travel.
struct Rhythm {
    // Seconds from the start of the attack; for a single close fighter Perform adds the way to
    // each target.
    float combo;
    // Both counter delays are read from the rhythm of the unit that strikes back, and come on top
    // of the first blow's travel time.
    float counter;
    float counterAfterCombo;
};

constexpr Rhythm kCloseRhythm = {Pacing::kStay, 1.2f, 1.8f};
constexpr Rhythm kRemoteRhythm = {0.4f, 0.8f, 1.2f};
constexpr Rhythm kSweepingRhythm = {0.8f, 1.0f, 1.8f};

const Rhythm& RhythmOf(const BattleUnit& unit) {
    if (unit.IsSingleClose()) return kCloseRhythm;
    return unit.IsRemote() ? kRemoteRhythm : kSweepingRhythm;
}

bool IsHealer(const BattleUnit& unit) {
    const auto* talent = unit.heroInfo->GetTalent<NormalAttackTalent>();
    return talent && talent->type == ActionType::Heal;
}

}  // namespace

void NormalAttacks::HandleNormalAttack(BattleUnit& attacker) {
    const UnitList targets = Targeting::GetNormalAttackTargets(field_, attacker);
    if (field_.IsSkipped()) {
        ResolveAtOnce(attacker, targets);
    } else {
        Perform(attacker, targets);
    }
}

// A stunned defender never answers, and no roll is drawn for it. Otherwise the chance is a
// difference: 0.5 to counter against 0.2 of resistance leaves 0.3.
bool NormalAttacks::Counters(const BattleUnit& attacker, const BattleUnit& defender) {
    return !defender.HasState(StateType::Stun) && Util::IsHit(defender.GetActionAttr()[StateType::CounterAttack] -
                                                              attacker.GetActionAttr()[StateType::ResistCounterAttack]);
}

void NormalAttacks::StartCounterAttack(BattleUnit& avenger, BattleUnit& foe, float delay) {
    if (field_.IsSkipped()) return DoNormalAttack(avenger, foe);
    timeline_.After(delay, [this, &avenger, &foe] {
        // Either may have fallen during the delay, and then the notice must not appear either.
        if (avenger.IsDead() || foe.IsDead()) return;
        field_.Presenter().ShowText(avenger, "反击", BattleText::Notice);
        Attack(avenger, {&foe}, Afterwards::Return);
    });
}

NormalAttacks::FollowUps NormalAttacks::RollFollowUps(const BattleUnit& attacker, const BattleUnit& defender) {
    // A healer's attack draws no rolls at all.
    if (IsHealer(attacker)) return {};
    return {.combo = Util::IsHit(attacker.GetActionAttr()[StateType::Combo] -
                                 defender.GetActionAttr()[StateType::ResistCombo]),
            .counter = Counters(attacker, defender)};
}

void NormalAttacks::ResolveAtOnce(BattleUnit& attacker, const UnitList& targets) {
    // Each target's rolls come just before its blow, which may already change the next one's.
    UnitList struckTwice;
    UnitList avengers;
    for (BattleUnit* target : targets) {
        const FollowUps followUps = RollFollowUps(attacker, *target);
        if (followUps.combo) struckTwice.push_back(target);
        if (followUps.counter) avengers.push_back(target);
        DoNormalAttack(attacker, *target);
    }
    // Combos come before counter-attacks, so an avenger felled by its second blow no longer
    // strikes back: DoNormalAttack drops it.
    for (BattleUnit* target : struckTwice) DoNormalAttack(attacker, *target);
    for (BattleUnit* avenger : avengers) DoNormalAttack(*avenger, attacker);
}

void NormalAttacks::Perform(BattleUnit& attacker, const UnitList& targets) {
    UnitList struckTwice;
    float comboDelay = RhythmOf(attacker).combo;
    for (BattleUnit* target : targets) {
        const FollowUps followUps = RollFollowUps(attacker, *target);
        const float travel = field_.Presenter().TravelTime(attacker, *target);
        // The rushes follow one another, so their ways add up: two of 0.3 and 0.4 seconds put the
        // combo off by 0.7.
        if (attacker.IsSingleClose()) comboDelay += travel;
        if (followUps.combo) struckTwice.push_back(target);
        if (followUps.counter) {
            const Rhythm& rhythm = RhythmOf(*target);
            // A remote target reached in 0.3 seconds strikes back at 1.1, or at 1.5 when a combo
            // comes first.
            StartCounterAttack(*target, attacker,
                               travel + (followUps.combo ? rhythm.counterAfterCombo : rhythm.counter));
        }
    }
    Attack(attacker, targets, struckTwice.empty() ? Afterwards::Return : Afterwards::Stay);
    // The list is captured by copy, because the local one is gone when the step runs.
    if (!struckTwice.empty())
        timeline_.After(comboDelay, [this, &attacker, struckTwice] { Combo(attacker, struckTwice); });
}

void NormalAttacks::Combo(BattleUnit& attacker, UnitList targets) {
    std::erase_if(targets, [](const BattleUnit* target) { return target->IsDead(); });
    if (!attacker.IsDead() && !targets.empty()) {
        field_.Presenter().ShowText(attacker, "连击", BattleText::Notice);
        Attack(attacker, targets, Afterwards::Return);
    } else if (attacker.IsSingleClose()) {
        // The first attack left the fighter standing at its target, so it must be sent home even
        // when the combo comes to nothing.
        StartGoBack(attacker);
    }
}

void NormalAttacks::Attack(BattleUnit& attacker, const UnitList& targets, Afterwards afterwards) {
    if (attacker.IsSingleClose()) {
        // Several rushes can be queued together, since Move holds each back until the figure is
        // free.
        for (BattleUnit* target : targets) Rush(attacker, *target, afterwards);
        return;
    }
    field_.Presenter().PlayNormalAttackAni(attacker);
    for (BattleUnit* target : targets) Throw(attacker, *target);
}

void NormalAttacks::Rush(BattleUnit& attacker, BattleUnit& defender, Afterwards afterwards) {
    const auto setOff = [this, &attacker, &defender] { return field_.Presenter().Rush(attacker, defender); };
    Move(attacker, setOff, [this, &attacker, &defender, afterwards] {
        field_.Presenter().PlayNormalAttackAni(attacker);
        timeline_.After(Pacing::kWindUp, [this, &attacker, &defender] { DoNormalAttack(attacker, defender); });
        if (afterwards == Afterwards::Return) StartGoBack(attacker);
    });
}

void NormalAttacks::Throw(BattleUnit& attacker, BattleUnit& defender) {
    timeline_.After(Pacing::kWindUp, [this, &attacker, &defender] {
        const float flight = field_.Presenter().LaunchProjectile(attacker, defender);
        timeline_.After(flight, [this, &attacker, &defender] { DoNormalAttack(attacker, defender); });
    });
}

void NormalAttacks::StartGoBack(BattleUnit& unit) {
    timeline_.After(Pacing::kStay, [this, &unit] {
        Move(unit, [this, &unit] { return field_.Presenter().GoBack(unit); });
        timeline_.ExecAction(Pacing::kBetweenTurns);
    });
}

void NormalAttacks::DoNormalAttack(BattleUnit& attacker, BattleUnit& defender) {
    // Comes before the check on the fallen, so that even a dropped blow restarts the wait.
    timeline_.ExecAction(Pacing::kBetweenTurns);
    if (attacker.IsDead() || defender.IsDead()) return;

    if (IsHealer(attacker) && defender.side == attacker.side) {
        Damage::Restore(field_, attacker, defender, nullptr);
    } else {
        Damage::Combat(field_, attacker, defender, nullptr);
    }
    TalentUtil::Exec(field_, attacker, TalentEmitType::NormalAttack);
}

// While the figure is under way the whole call is put off, and it checks again on waking, since
// another waiting move may have set off first. With the clock at 5.0 and a move that ends at 5.4,
// `start` runs at 5.4; if it gives 0.3, `arrive` runs at 5.7.
void NormalAttacks::Move(const BattleUnit& unit, const std::function<float()>& start, const Timeline::Step& arrive) {
    double& movingUntil = movingUntil_[FieldIndex(unit.side, unit.slot)];
    if (movingUntil > timeline_.Now()) {
        return timeline_.At(movingUntil, [this, &unit, start, arrive] { Move(unit, start, arrive); });
    }
    movingUntil = timeline_.Now() + start();
    if (arrive) timeline_.At(movingUntil, arrive);
}

}  // namespace kelmora
