/*
 * Turns a hero's record into a fighter and keeps its numbers in step with its states. A change of
 * states ends in UpdateAttr, which works the attributes out anew and keeps them in attr_ for the
 * rules to read. After construction the health is written only through SetHealth. The maximum
 * stands apart: it moves only when ResetMaxHealth is called, not with the states themselves.
 */
#include "game/battle/BattleUnit.h"

#include <algorithm>
#include <cmath>

namespace kelmora {

BattleUnit::BattleUnit(const HeroInfo& hero, BattleSide unitSide, int unitSlot, HeroTeam team, const Attr& addition)
    : heroInfo(DeepCopy(ShallowCopy(hero))),
      side(unitSide),
      slot(unitSlot),
      team_(std::move(team)),
      addition_(addition) {
    for (const auto& skill : heroInfo->skills) skill->times = 0;
    for (const auto& talent : heroInfo->talents) talent->ResetUse();
    // ResetMaxHealth reads attr_, so the attributes come first. It leaves the health at its
    // initial 0, so the last line has to fill it.
    UpdateAttr();
    ResetMaxHealth();
    health_ = maxHealth_;
}

bool BattleUnit::IsRemote() const {
    return heroInfo->type == HeroType::Mage || heroInfo->type == HeroType::Support;
}

bool BattleUnit::IsSingleClose() const {
    const auto* talent = heroInfo->GetTalent<NormalAttackTalent>();
    return !IsRemote() && (!talent || talent->scope.scopeUnit == ScopeUnit::Single);
}

Skill* BattleUnit::GetSkill() const {
    if (HasState(StateType::Paralysis) || HasState(StateType::Confusion)) return nullptr;
    // A skill is ready at times 0, where the constructor puts them all.
    const auto ready = std::ranges::find(heroInfo->skills, 0, &Skill::times);
    return ready == heroInfo->skills.end() ? nullptr : ready->get();
}

void BattleUnit::SetHealth(float health) {
    // The fraction is cut off, so a remainder below 1 is death: 10 less 9.5 leaves 0.5, which
    // becomes 0.
    health_ = health > 0 ? std::trunc(std::min(health, maxHealth_)) : 0;
}

void BattleUnit::Heal(float amount) {
    if (!IsDead()) SetHealth(health_ + std::max(amount, 0.0f));
}

void BattleUnit::StandUp(float health) {
    SetHealth(std::max(1.0f, health));
}

void BattleUnit::ResetMaxHealth() {
    // Debuffs can add up to more than all of the health, but they do not kill.
    maxHealth_ = std::max(1.0f, std::trunc(attr_[StateType::Health]));
    // Brings the health down to a lowered maximum: 80 of 100 becomes 60 of 60.
    SetHealth(health_);
}

// The copies share their State with the unit, so writing through the pointer changes the real one.
// Talent states come without origin or source.
std::vector<UnitState> BattleUnit::AllState() const {
    std::vector<UnitState> all = states_;
    for (const auto& state : heroInfo->talentStates) all.push_back({state});
    return all;
}

bool BattleUnit::HasState(StateType type) const {
    return std::ranges::any_of(states_, [type](const UnitState& held) { return held.state->type == type; });
}

bool BattleUnit::HasStateFrom(const Book& origin) const {
    return std::ranges::count(states_, &origin, &UnitState::origin) > 0;
}

bool BattleUnit::IsShielded() const {
    return std::ranges::any_of(states_, [](const UnitState& held) {
        return held.state->type == StateType::Shield && held.state->surplusValue > 0;
    });
}

bool BattleUnit::IsInvincible() const {
    return std::ranges::any_of(
        states_, [](const UnitState& held) { return held.origin && held.origin->IsExactly<Invincible>(); });
}

void BattleUnit::AddState(UnitState state) {
    states_.push_back(std::move(state));
    UpdateAttr();
}

void BattleUnit::StackState(UnitState state) {
    const auto earlier = std::ranges::find(states_, state.origin, &UnitState::origin);
    if (earlier == states_.end()) {
        states_.push_back(std::move(state));
    } else if (earlier->state->addTimes < earlier->state->maxAddTimes) {
        // The held state keeps its other values and the new one is dropped. With maxAddTimes 3, a
        // state already at 3 is replaced instead.
        ++earlier->state->addTimes;
    } else {
        *earlier = std::move(state);
    }
    UpdateAttr();
}

void BattleUnit::RemoveStates(const std::function<bool(const UnitState&)>& unwanted) {
    if (std::erase_if(states_, unwanted) > 0) UpdateAttr();
}

// The rules read the attributes several times a blow, and only a change of states moves them.
void BattleUnit::UpdateAttr() {
    StateList gained;
    for (const UnitState& held : states_) gained.push_back(held.state);
    attr_ = PlainAttr(heroInfo->GetPanelAttr(addition_, team_, gained));

    // Must follow the new attr_: with an attack of 250 and a value of 0.25, a tick becomes 62.
    for (const UnitState& held : AllState()) {
        State& state = *held.state;
        if (!held.source && (state.type == StateType::Restore || state.type == StateType::Bleed)) {
            state.surplusValue = std::trunc(attr_[StateType::Attack] * state.value);
        }
    }
}

}  // namespace kelmora
