/*
 * Keeps the roster in memory and the formation only in the store. Roster changes go through a
 * deferred save, whereas the formation is written as ids under its own key and read back at each
 * request. GetBattleArray turns those ids into the roster's own objects, so Init has to fill the
 * list first.
 */
#include "game/model/MyHero.h"

#include <algorithm>
#include <array>

#include "game/foundation/UtilStore.h"

namespace kelmora {
namespace {

constexpr std::string_view kRosterKey = "myHeroList";
constexpr std::string_view kFormationKey = "myBattleArray";

// The formation as it is stored: a hero's id for each slot.
using SlotIds = std::array<std::string, kTeamSize>;

}  // namespace

void MyHero::Init() {
    list = Util::GetStoreList<std::shared_ptr<HeroInfo>>(kRosterKey);
}

void MyHero::Store() const {
    Util::SetStoreAsync(kRosterKey, list);
}

void MyHero::Add(std::shared_ptr<HeroInfo> hero) {
    list.push_back(std::move(hero));
    Store();
}

void MyHero::Remove(std::string_view id) {
    const auto hero = std::ranges::find(list, id, &HeroInfo::id);
    if (hero == list.end()) return;
    // The stored formation is not touched: it keeps the id of a hero who leaves, and that slot
    // reads as null once Find no longer meets the id.
    list.erase(hero);
    Store();
}

std::shared_ptr<HeroInfo> MyHero::Find(std::string_view id) const {
    const auto hero = std::ranges::find(list, id, &HeroInfo::id);
    return hero == list.end() ? nullptr : *hero;
}

std::shared_ptr<HeroInfo> MyHero::Leader() const {
    const auto leader = std::ranges::find_if(list, &HeroInfo::isLeader);
    return leader == list.end() ? nullptr : *leader;
}

int MyHero::LeaderLevel() const {
    const auto leader = Leader();
    return leader ? leader->level.GetValue() : 1;
}

HeroTeam MyHero::GetBattleArray() const {
    HeroTeam team;
    // An id that finds nobody becomes null in its own slot, so the heroes after it do not move up.
    std::ranges::transform(Util::GetStoreOr<SlotIds>(kFormationKey), team.begin(),
                           [this](const std::string& id) { return id.empty() ? nullptr : Find(id); });
    return team;
}

void MyHero::SetBattleArray(const HeroTeam& team) const {
    SlotIds ids;
    // Only ids are stored, so a hero's later changes show in the formation without saving it
    // again.
    std::ranges::transform(team, ids.begin(), [](const auto& hero) { return hero ? hero->id : std::string(); });
    Util::SetStore(kFormationKey, ids);
}

std::int64_t MyHero::GetBattleArrayPower() const {
    std::int64_t power = 0;
    for (const auto& hero : GetBattleArray()) {
        if (hero) power += hero->GetPower();
    }
    return power;
}

}  // namespace kelmora
