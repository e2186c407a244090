// A renderer that draws nothing and keeps what it was asked to draw, in canvas units.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Renderer.h"
#include "engine/ui/Resources.h"

namespace kelmora {

class RecordingRenderer final : public Renderer {
public:
    struct DrawnQuad {
        Rect area;
        std::string sprite;  // empty for a plain colour
        Rect source;
        Color tint;
        std::optional<Rect> clip;
    };

    void SetClip(const std::optional<Rect>& clip) override { clip_ = clip; }

    void DrawQuad(const Affine& toCanvas, const Quad& quad) override {
        quads.push_back(
            {toCanvas.Bounds(quad.area), quad.sprite ? quad.sprite->path : "", quad.source, quad.tint.topLeft, clip_});
    }

    void DrawGlyph(const Affine& toCanvas, const Glyph& glyph) override {
        glyphs.emplace_back(glyph).pen = toCanvas.Apply(glyph.pen);
    }

    void Clear() {
        quads.clear();
        glyphs.clear();
    }

    std::vector<DrawnQuad> quads;
    std::vector<Glyph> glyphs;

private:
    std::optional<Rect> clip_;
};

}  // namespace kelmora
