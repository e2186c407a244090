// Whether the screen may dim and sleep while the game is shown. Where the engine offers no such service, as in tests
// and without a window, asking changes nothing.
#pragma once

namespace kelmora {

class ScreenSleep {
public:
    virtual ~ScreenSleep() = default;

    // Awake: the screen stays lit; otherwise it follows the system's own setting.
    virtual void KeepAwake(bool awake) = 0;
};

}  // namespace kelmora
