// Energy that comes back by itself: one point every five minutes until it is full, and once per launch the points that
// were missed while the game was closed. It lives beside the Player, on the manager's object.
#pragma once

#include <cstdint>

#include "game/model/Player.h"

namespace kelmora {

class MyAssetTask final : public Component {
public:
    static constexpr int kInterval = 5 * 60;

private:
    void Start() override;

    Routine CheckTime();
    void OfflineRecover();
    Routine RecoverEnergy(std::int64_t firstWait);
    void Recover(std::int64_t points) const;

    Handle<Player> player_;
};

}  // namespace kelmora
