/*
 * Looks up, adds, removes, ranks and weighs the heroes of a team whose empty slots are null
 * pointers. Holds and Toggle share FindSlot, and Ranked relies on Holds, so all of them agree on
 * what counts as the same hero.
 */
#include "game/battle/ladders/Formation.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "game/model/SectArts.h"

namespace kelmora::Formation {
namespace {

auto FindSlot(auto& team, const HeroInfo& hero) {
    return std::ranges::find_if(team, [&hero](const auto& member) { return member && member->id == hero.id; });
}

}  // namespace

bool Holds(const HeroTeam& team, const HeroInfo& hero) {
    return FindSlot(team, hero) != team.end();
}

void Toggle(HeroTeam& team, const std::shared_ptr<HeroInfo>& hero) {
    if (const auto slot = FindSlot(team, *hero); slot != team.end()) {
        // Only this slot is emptied; the others do not move up, and the next hero added may fill
        // the gap.
        slot->reset();
    } else if (const auto empty = std::ranges::find(team, nullptr); empty != team.end()) {
        *empty = hero;
    }
}

std::vector<std::shared_ptr<HeroInfo>> Ranked(std::vector<std::shared_ptr<HeroInfo>> heroes, const HeroTeam& team) {
    // Power is too dear to work out at every comparison.
    std::unordered_map<const HeroInfo*, std::tuple<bool, bool, int>> ranks;
    for (const auto& hero : heroes) ranks[hero.get()] = {hero->isLeader, Holds(team, *hero), hero->Power()};

    // Tuples compare from left to right and true ranks above false, so power decides only between
    // heroes equal in both flags. Full ties keep the order in which they came.
    std::ranges::stable_sort(heroes, std::greater(), [&ranks](const auto& hero) { return ranks.at(hero.get()); });
    return heroes;
}

std::int64_t PowerOf(const HeroTeam& team) {
    const Attr addition = SectArts::GetAddition();
    std::int64_t power = 0;
    for (const auto& hero : team) power += hero ? hero->GetPower(addition, team) : 0;
    return power;
}

}  // namespace kelmora::Formation
