// The graphics device that paints a window.
#pragma once

#include "engine/desktop/GraphicsDevice.h"

struct SDL_Window;

namespace kelmora {

// The graphics card where there is one that serves, and the software rasteriser otherwise.
std::unique_ptr<GraphicsDevice> CreateWindowDevice(SDL_Window& window);

}  // namespace kelmora
