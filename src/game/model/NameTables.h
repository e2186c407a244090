// The game's vocabulary of names for generated heroes and gear.
#pragma once

#include <string>

#include "game/foundation/Enums.h"

namespace kelmora {

namespace Surnames {
std::string GetSurname();
}

namespace GivenNames {
// One or two characters.
std::string GetGivenName(Gender gender);
}  // namespace GivenNames

namespace EquipmentNames {
// Empty for a kind outside the four.
std::string Build(EquipmentType equipmentType);
}  // namespace EquipmentNames

}  // namespace kelmora
