// The services that any picture of the game needs, in a window or out of one.
#pragma once

namespace kelmora {

class Engine;

// Installs the packaged Resources, the Font, and Ui. Throws when the font is missing.
void InstallGraphics(Engine& engine);

}  // namespace kelmora
