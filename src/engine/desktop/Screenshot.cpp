/*
 * Paints the current Ui through a Painter onto a software device, sized as the canvas times the
 * scale.
 */
#include "engine/desktop/Screenshot.h"

#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

namespace kelmora {

Screenshot::Screenshot(int scale)
    : device_({static_cast<int>(kCanvasSize.x) * scale, static_cast<int>(kCanvasSize.y) * scale}),
      painter_(device_, Engine::Current().Service<Resources>(), Engine::Current().Service<Font>()) {}

// The bitmap belongs to the device, and the next call paints over it.
const Bitmap& Screenshot::Take() {
    painter_.Paint([](Renderer& renderer) { Ui::Current().Draw(renderer); });
    return device_.Frame();
}

}  // namespace kelmora
