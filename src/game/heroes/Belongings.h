// What the player owns of an item, whether it lies in the bag, is worn by a hero or is a balance.
#pragma once

#include <cstdint>

#include "game/model/Player.h"

namespace kelmora::Belongings {

// How many of a stackable item, or how much of a currency.
std::int64_t Count(const Player& player, const InventoryItem& item);

// Equipment and books can be locked against resolving, but not while they are only on show.
bool CanLock(const Player& player, const InventoryItemDetail& detail);
// `detail` may be a copy of what the player holds; both change.
void ToggleLock(Player& player, InventoryItemDetail& detail);

}  // namespace kelmora::Belongings
