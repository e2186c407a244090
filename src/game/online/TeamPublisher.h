// Keeps the server's copy of the player's team fresh, for the power list and the arena. It lives beside the Player.
#pragma once

#include "engine/core/Component.h"

namespace kelmora {

class TeamPublisher final : public Component {
public:
    // Publishes as soon as an upload is due, and again ten minutes after each attempt.
    void Begin() { StartRoutine(SyncData()); }

private:
    Routine SyncData();
    Routine AutoSyncData();
};

}  // namespace kelmora
