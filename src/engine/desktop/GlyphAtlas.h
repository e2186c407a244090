// One texture that holds every glyph drawn lately, so that each is rasterised once and a label is one batch.
#pragma once

#include <unordered_map>

#include "engine/desktop/Font.h"
#include "engine/desktop/GraphicsDevice.h"

namespace kelmora {

class GlyphAtlas {
public:
    static constexpr int kSide = 2048;

    struct Entry {
        PixelRect place;  // In the atlas, with a clear border for filtering to fade into.
        int left = 0;     // Of that rectangle, from the pen.
        int top = 0;
    };

    GlyphAtlas(GraphicsDevice& device, const Font& font);

    // Null when the atlas is full: draw what still refers to it, then Clear it and ask again.
    const Entry* Find(const GlyphShape& shape);
    void Clear();

    const Texture& GetTexture() const { return *texture_; }
    std::size_t RasterisedCount() const { return rasterisedCount_; }

private:
    struct ShapeHash {
        std::size_t operator()(const GlyphShape& shape) const;
    };

    // A row that takes glyphs of about its own height, from left to right.
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    std::optional<PixelRect> Reserve(PixelSize size);

    const Font& font_;
    std::unique_ptr<Texture> texture_;
    std::unordered_map<GlyphShape, Entry, ShapeHash> entries_;
    std::vector<Shelf> shelves_;
    std::size_t rasterisedCount_ = 0;
};

}  // namespace kelmora
