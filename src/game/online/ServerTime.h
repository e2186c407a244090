// Holds the device clock against the server's. Until they are found to agree, Player::now is 0 and no timed income is
// paid, so setting the clock forward earns nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "game/model/Player.h"

namespace kelmora::ServerTime {

// The time of the last confirmation, or 0.
std::int64_t LoadConfirmed();

// Asks the server unless the last confirmation is recent. `block` is given the reason when the game must not go on.
void Check(Player& player, std::function<void(std::string_view reason)> block);

}  // namespace kelmora::ServerTime
