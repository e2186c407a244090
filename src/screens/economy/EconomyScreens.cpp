#include "screens/economy/EconomyScreens.h"

#include "screens/shell/Registry.h"

namespace kelmora {

void RegisterEconomyScreens(Engine& engine) {
    RegisterTemplates<>(engine);
}

}  // namespace kelmora
