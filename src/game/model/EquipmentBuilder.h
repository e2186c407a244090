// Rolls every piece of gear that enters the game: an enemy's, an award, a find or the workshop's. A fixed `mode` steers
// all of the rolls and sets the quality; with `Default` each roll picks its own quarter and the piece is graded by its
// power.
#pragma once

#include <memory>

#include "game/model/Equipment.h"

namespace kelmora::EquipmentBuilder {

// A piece of any kind.
std::shared_ptr<Equipment> RandomEquipment(int level, ValueMode mode = ValueMode::Default);

// `buildFlag` marks a forged piece, which bears the leader's name and may have one more extended attribute.
std::shared_ptr<Equipment> RandomEquipment(EquipmentType type, int level, ValueMode mode, bool buildFlag = false);

}  // namespace kelmora::EquipmentBuilder
