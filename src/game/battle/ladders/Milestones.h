// The awards for every twentieth level of a ladder, and the marks of those that were received.
#pragma once

#include <string_view>
#include <vector>

#include "game/model/Player.h"

namespace kelmora {

struct Milestone {
    int index = 0;  // the level to beat
    bool receiveFlag = false;
    ItemList awardList;
};

struct Milestones {
    static constexpr int kCount = 24;
    static constexpr int kLevelsApart = 20;

    std::string_view storeKey;
    GameProgress::Counter<int> levelsBeaten;
    RedPointType badge;
    // What the ladder adds to the jade of milestone `number`, counted from 1. `tickets` is its count of red tickets.
    ItemList (*goods)(int number, int tickets);

    std::vector<Milestone> List() const;
    bool IsReached(const Player& player, int index) const { return index < player.gameProgress.*levelsBeaten; }
    // For the badge.
    bool HasAwardWaiting(const Player& player) const;

    // Grants and shows the award of the milestone at level `index`. False unless it was reached and still waiting.
    bool Receive(Player& player, int index) const;
};

}  // namespace kelmora
