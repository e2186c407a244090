#include "screens/economy/EconomyScreens.h"

#include "screens/economy/ResolvePopup.h"
#include "screens/shell/Registry.h"

namespace kelmora {

void RegisterEconomyScreens(Engine& engine) {
    RegisterTemplates<ResolvePopup>(engine);
}

}  // namespace kelmora
