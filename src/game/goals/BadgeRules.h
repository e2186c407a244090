// What lights each badge. A rule only reads the game's state; the one thing it may leave behind is a daily record that
// it was the first of the day to ask for, and so fixes that day's limit.
#pragma once

#include <functional>

#include "game/model/Player.h"

namespace kelmora {

// One badge as its rule found it.
struct RedPoint {
    bool remindFlag = false;
    int unreadCount = 0;  // printed on a badge that has room for it; only chat counts
};

class BadgeRules {
public:
    // The gathering badge is on while fewer than these run in one skill and a hero is idle.
    static constexpr int kTasksPerSkill = 4;
    // Enough energy for a sweep.
    static constexpr int kStageBatchEnergy = 10;

    // `unreadChats` counts the chat messages that the player has not seen; none means there are none.
    explicit BadgeRules(Player& player, std::function<int()> unreadChats = {})
        : player_(player), unreadChats_(std::move(unreadChats)) {}

    RedPoint operator()(RedPointType type) const;

    // Whether some recipe of the workshop could be made once from the bag.
    bool CanCraftAny(LiveSkillType workshop) const;
    bool IsGatheringWaiting(LiveSkillType skill) const;

private:
    Player& player_;
    std::function<int()> unreadChats_;
};

}  // namespace kelmora
