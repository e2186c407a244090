// Checks of where things lie on the canvas, for the tests of what is drawn.
#pragma once

#include "engine/core/Geometry.h"

namespace kelmora {

// Whole on the canvas, cut by none of its edges.
inline bool WithinCanvas(const Rect& rect) {
    return rect.x >= 0 && rect.y >= 0 && rect.Right() <= kCanvasSize.x && rect.Bottom() <= kCanvasSize.y;
}

}  // namespace kelmora
