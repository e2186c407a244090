// One texture that holds every glyph drawn lately, so that each is rasterised once and a label is one batch. It starts
// at a size that holds the text of a few screens, and doubles once should play need more.
#pragma once

#include <unordered_map>

#include "engine/desktop/Font.h"
#include "engine/desktop/GraphicsDevice.h"

namespace kelmora {

class GlyphAtlas {
public:
    static constexpr int kFirstSide = 1024;
    static constexpr int kLargestSide = 2048;

    struct Entry {
        PixelRect place;  // In the atlas, with a clear border for filtering to fade into.
        int left = 0;     // Of that rectangle, from the pen.
        int top = 0;
    };

    GlyphAtlas(GraphicsDevice& device, const Font& font);

    // Null when the atlas is full: draw what still refers to it, then make room and ask again.
    const Entry* Find(const GlyphShape& shape);
    // The first time doubles the texture; after that it forgets every glyph.
    void MakeRoom();

    const Texture& GetTexture() const { return *texture_; }
    int Side() const { return side_; }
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
    // Rasterised, with a clear border.
    GlyphImage Bordered(const GlyphShape& shape);

    GraphicsDevice& device_;
    const Font& font_;
    int side_ = kFirstSide;
    std::unique_ptr<Texture> texture_;
    std::unordered_map<GlyphShape, Entry, ShapeHash> entries_;
    std::vector<Shelf> shelves_;
    std::optional<std::pair<GlyphShape, GlyphImage>> unplaced_;
    std::size_t rasterisedCount_ = 0;
};

}  // namespace kelmora
