// Drinking the elixirs that restore energy. They may lift it above the point where regeneration stops.
#pragma once

#include <string_view>

#include "game/foundation/Outcome.h"
#include "game/model/Player.h"

namespace kelmora::EnergyElixirs {

// One from the bag's stack of that id.
Outcome<void> Drink(Player& player, std::string_view id);
// One from the first stack in the bag.
Outcome<void> DrinkAny(Player& player);

}  // namespace kelmora::EnergyElixirs
