/*
 * Works out which bonuses a team earns from its heroes' elements. A full set of five elements is
 * tested first and excludes the bonuses for sharing one. Empty slots are null and are passed over
 * when counting.
 */
#include "game/model/BattleArrayAddition.h"

#include "game/model/HeroInfo.h"

namespace kelmora::BattleArrayAddition {

int CountElement(const HeroTeam& heroes, FiveElement element) {
    return static_cast<int>(
        std::ranges::count_if(heroes, [element](const auto& hero) { return hero && hero->fiveElement == element; }));
}

bool HasFiveElements(const HeroTeam& heroes) {
    // One empty slot is enough to fail, and so are two heroes of `All`.
    return std::ranges::all_of(heroes,
                               [&](const auto& hero) { return hero && CountElement(heroes, hero->fiveElement) == 1; });
}

std::vector<TeamBonus> Get(const HeroTeam& heroes) {
    std::vector<TeamBonus> bonuses;
    if (HasFiveElements(heroes)) {
        // A full set gives the first attribute of each row, at 0.10.
        for (const ElementBonus& row : additionTypes) bonuses.push_back({row.types.front(), additionVals.front()});
        return bonuses;
    }

    const int wildcards = CountElement(heroes, FiveElement::All);
    std::array<bool, additionTypes.size()> counted{};
    for (const auto& hero : heroes) {
        // Wildcards only add to other heroes' elements, so a team of nothing but `All` gains
        // nothing.
        if (!hero || hero->fiveElement == FiveElement::All) continue;
        // Needs the rows of additionTypes in the order of FiveElement.
        const std::size_t row = EnumIndex(hero->fiveElement);
        if (std::exchange(counted[row], true)) continue;

        // Wildcards count for each element: two Jin, one Mu and two `All` make Jin 4, worth 0.15,
        // and Mu 3, worth 0.10.
        const int count = CountElement(heroes, hero->fiveElement) + wildcards;
        if (count < kFewestHeroes) continue;
        for (StateType type : additionTypes[row].types) bonuses.push_back({type, additionVals[count - kFewestHeroes]});
    }
    return bonuses;
}

}  // namespace kelmora::BattleArrayAddition
