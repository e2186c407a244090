// Registers every scene and template of this folder.
#pragma once

namespace kelmora {

class Engine;

void RegisterHeroesScreens(Engine& engine);

}  // namespace kelmora
