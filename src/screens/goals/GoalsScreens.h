// Registers every scene and template of this folder.
#pragma once

namespace kelmora {

class Engine;

void RegisterGoalsScreens(Engine& engine);

}  // namespace kelmora
