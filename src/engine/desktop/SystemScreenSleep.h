// The desktop's screen saver, which the window holds off while the game has focus.
#pragma once

#include "engine/ui/ScreenSleep.h"

namespace kelmora {

class SystemScreenSleep final : public ScreenSleep {
public:
    void KeepAwake(bool awake) override;
};

}  // namespace kelmora
