// Draws the running engine's scene without a window, exactly as the window would show it.
#pragma once

#include "engine/desktop/Painter.h"
#include "engine/desktop/SoftwareDevice.h"

namespace kelmora {

// Keeps the pictures and glyphs that it has loaded, so it must not outlive the engine.
class Screenshot {
public:
    // `scale` is in pixels to a canvas unit.
    explicit Screenshot(int scale = 2);

    const Bitmap& Take();

private:
    SoftwareDevice device_;
    Painter painter_;
};

}  // namespace kelmora
