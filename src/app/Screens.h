// The list of the game's scenes and templates.
#pragma once

namespace kelmora {

class Engine;

// The first scene is "Login".
void RegisterScreens(Engine& engine);

}  // namespace kelmora
