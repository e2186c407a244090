/*
 * Holds off the system's screen saver through SDL, or lets it return.
 */
#include "engine/desktop/SystemScreenSleep.h"

#include <SDL.h>

namespace kelmora {

void SystemScreenSleep::KeepAwake(bool awake) {
    if (awake) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

}  // namespace kelmora
