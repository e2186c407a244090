#include "screens/heroes/HeroesScreens.h"

#include "screens/shell/Registry.h"

namespace kelmora {

void RegisterHeroesScreens(Engine& engine) {
    RegisterTemplates<>(engine);
}

}  // namespace kelmora
