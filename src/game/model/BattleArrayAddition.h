// The five-element bonus of a team: three or more heroes of one element, or five heroes of different elements,
// strengthen everyone in it.
#pragma once

#include <array>
#include <vector>

#include "game/foundation/Enums.h"
#include "game/model/CombatLimits.h"

namespace kelmora {

// Added to the extended attribute that `type` names, for the whole battle.
struct TeamBonus {
    StateType type;
    float value;

    bool operator==(const TeamBonus&) const = default;
};

namespace BattleArrayAddition {

struct ElementBonus {
    FiveElement element;
    std::array<StateType, 2> types;
};

inline constexpr auto additionTypes = std::to_array<ElementBonus>({
    {FiveElement::Jin, {StateType::Hit, StateType::Penetrate}},
    {FiveElement::Mu, {StateType::Throns, StateType::CounterAttack}},
    {FiveElement::Shui, {StateType::Dodge, StateType::Block}},
    {FiveElement::Huo, {StateType::CriticalStrike, StateType::CriticalDamage}},
    {FiveElement::Tu, {StateType::ResistCriticalStrike, StateType::ResistCriticalDamage}},
});

inline constexpr int kFewestHeroes = 3;
// For 3, 4 and 5 heroes of one element.
inline constexpr std::array additionVals = {0.10f, 0.15f, 0.22f};

// The heroes of that very element.
int CountElement(const HeroTeam& heroes, FiveElement element);
// Five heroes of five elements, `All` counting as one.
bool HasFiveElements(const HeroTeam& heroes);

// A hero of `All` joins every element that the team has. Elements come in the order of their first slots.
std::vector<TeamBonus> Get(const HeroTeam& heroes);

}  // namespace BattleArrayAddition
}  // namespace kelmora
