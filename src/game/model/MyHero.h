// The roster, with its leader and the formation that fights. A burst of changes is saved once, at the end of its frame.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/model/HeroInfo.h"

namespace kelmora {

class MyHero {
public:
    // Recruiting keeps to it; a hero who is awarded joins whatever the count.
    static constexpr int kMaxCapacity = 100;

    std::vector<std::shared_ptr<HeroInfo>> list;  // in the order they joined

    void Init();
    // Also for whoever changes a hero in place.
    void Store() const;

    void Add(std::shared_ptr<HeroInfo> hero);
    void Remove(std::string_view id);
    bool HasRoomFor(int heroes = 1) const { return std::ssize(list) + heroes <= kMaxCapacity; }

    // Null when no hero of the roster has the id.
    std::shared_ptr<HeroInfo> Find(std::string_view id) const;
    // Null before the leader is created, and in a damaged save.
    std::shared_ptr<HeroInfo> Leader() const;
    // 1 without a leader.
    int LeaderLevel() const;

    // The roster's own heroes by slot; null for an empty slot, and for one whose hero has left.
    HeroTeam GetBattleArray() const;
    void SetBattleArray(const HeroTeam& team) const;
    std::int64_t GetBattleArrayPower() const;
};

}  // namespace kelmora
