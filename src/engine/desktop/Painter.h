// The real renderer: turns the widgets' quads and glyphs into batches for a graphics device. Glyphs are rasterised at
// the size they have on screen, so text is sharp in a window of any size. Batches are kept until the frame ends or the
// glyph atlas fills, so that the pictures they lack are read all at once.
#pragma once

#include <functional>
#include <variant>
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

    // What a batch draws from: a texture at hand, or a picture that may still be read.
    using Source = std::variant<const Texture*, PictureCache::Ticket>;

    struct Batch {
        Source source;
        PixelRect clip;
        std::size_t end = 0;  // Of its quads, which follow the batch before.
    };

    const GlyphAtlas::Entry* FindGlyph(const GlyphShape& shape);
    void Add(const Affine& toPixels, const Quad& quad, Source source);
    // Draws the batches kept so far, of the whole frame or of a part.
    void Submit(bool wholeFrame);

    GraphicsDevice& device_;
    PictureCache pictures_;
    GlyphAtlas atlas_;
    std::unique_ptr<Texture> white_;

    Viewport viewport_;
    PixelRect clip_;
    std::vector<DeviceQuad> quads_;
    std::vector<Batch> batches_;
};

}  // namespace kelmora
