// What the widgets draw on. The window and the screenshot implement it with pixels, and tests with a recorder.
// Everything is in canvas units; later calls cover earlier ones.
#pragma once

#include <optional>

#include "engine/core/Geometry.h"
#include "engine/ui/Color.h"

namespace kelmora {

struct Sprite;

enum class Blend { Normal, Additive };

struct CornerColors {
    Color topLeft;
    Color topRight;
    Color bottomRight;
    Color bottomLeft;

    static constexpr CornerColors All(Color color) { return {color, color, color, color}; }
    static constexpr CornerColors Vertical(Color top, Color bottom) { return {top, top, bottom, bottom}; }
};

struct Quad {
    Rect area;
    const Sprite* sprite = nullptr;  // None draws the plain tint.
    Rect source{0, 0, 1, 1};         // The part of the sprite, in fractions of its size. It does not wrap around.
    CornerColors tint;
    Blend blend = Blend::Normal;
};

struct Glyph {
    char32_t character = 0;
    Vec2 pen;  // The left end of its baseline.
    float size = 0;
    bool bold = false;
    float outline = 0;  // Above 0, draws the shape grown by this much: the layer that goes under the glyph itself.
    Color top;
    Color bottom;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // Limits what follows to a rectangle of the canvas; none lifts the limit.
    virtual void SetClip(const std::optional<Rect>& clip) = 0;

    virtual void DrawQuad(const Affine& toCanvas, const Quad& quad) = 0;
    virtual void DrawGlyph(const Affine& toCanvas, const Glyph& glyph) = 0;
};

}  // namespace kelmora
