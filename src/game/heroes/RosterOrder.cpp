#include "game/heroes/RosterOrder.h"

#include <algorithm>
#include <iterator>
#include <tuple>

namespace kelmora {

std::vector<std::shared_ptr<HeroInfo>> SortHeroList(const MyHero& roster, std::string_view filter) {
    // Power is worked out anew whenever it is asked for, so it is asked for once.
    struct Ranked {
        std::shared_ptr<HeroInfo> hero;
        std::tuple<bool, bool, int> rank;
    };

    const std::optional<HeroType> type = EnumFromName<HeroType>(filter);
    const HeroTeam team = roster.GetBattleArray();
    std::vector<Ranked> ranked;
    for (const auto& hero : roster.list) {
        if (type && hero->type != *type) continue;
        ranked.push_back({hero, {hero->isLeader, std::ranges::count(team, hero) > 0, hero->Power()}});
    }
    std::ranges::stable_sort(ranked, std::greater(), &Ranked::rank);

    std::vector<std::shared_ptr<HeroInfo>> heroes;
    std::ranges::transform(ranked, std::back_inserter(heroes), &Ranked::hero);
    return heroes;
}

}  // namespace kelmora
