/*
 * Registers the home view's scene with the engine.
 */
#include "screens/home/HomeScreens.h"

#include "screens/home/Home.h"
#include "screens/shell/Registry.h"

namespace kelmora {

void RegisterHomeScreens(Engine& engine) {
    RegisterScenes<Home>(engine);
}

}  // namespace kelmora
