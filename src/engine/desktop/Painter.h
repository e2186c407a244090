// The real renderer: turns the widgets' quads and glyphs into batches for a graphics device. Glyphs are rasterised at
// the size they have on screen, so text is sharp in a window of any size.
#pragma once

#include <functional>
#include <vector>

#include "engine/desktop/GlyphAtlas.h"
#include "engine/desktop/PictureCache.h"
#include "engine/desktop/Viewport.h"
#include "engine/ui/Renderer.h"

namespace kelmora {

class Painter final : private Renderer {
public:
    Painter(GraphicsDevice& device, const Resources& resources, const Font& font);

    // Paints one frame of whatever `draw` draws.
    void Paint(const std::function<void(Renderer&)>& draw);

    std::size_t RasterisedGlyphCount() const { return atlas_.RasterisedCount(); }

private:
    void SetClip(const std::optional<Rect>& clip) override;
    void DrawQuad(const Affine& toCanvas, const Quad& quad) override;
    void DrawGlyph(const Affine& toCanvas, const Glyph& glyph) override;

    const GlyphAtlas::Entry* FindGlyph(const GlyphShape& shape);
    void Add(const Affine& toPixels, const Quad& quad, const Texture& texture);
    void Flush();

    GraphicsDevice& device_;
    PictureCache pictures_;
    GlyphAtlas atlas_;
    std::unique_ptr<Texture> white_;

    Viewport viewport_;
    PixelRect clip_;
    std::vector<DeviceQuad> batch_;
    const Texture* batchTexture_ = nullptr;
};

}  // namespace kelmora
