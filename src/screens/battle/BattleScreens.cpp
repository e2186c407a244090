#include "screens/battle/BattleScreens.h"

#include "screens/shell/Registry.h"

namespace kelmora {

void RegisterBattleScreens(Engine& engine) {
    RegisterTemplates<>(engine);
}

}  // namespace kelmora
