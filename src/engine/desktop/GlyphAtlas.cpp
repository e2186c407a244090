/*
 * Packs rasterised glyphs into one square texture and remembers where each lies. Find returns a
 * known entry, or rasterises the glyph, reserves a place on a shelf and pastes it there. When no
 * place is left it keeps the image and returns null; after MakeRoom the caller asks again, and the
 * kept image saves a second rasterising.
 */
#include "engine/desktop/GlyphAtlas.h"

#include <algorithm>

namespace kelmora {
namespace {

constexpr int kBorder = 1;
constexpr int kShelfStep = 8;

}  // namespace

std::size_t GlyphAtlas::ShapeHash::operator()(const GlyphShape& shape) const {
    constexpr std::size_t kPrime = 1000003;
    std::size_t hash = shape.character;
    for (const int part : {shape.size, shape.outline, shape.shift, int{shape.bold}}) {
        hash = hash * kPrime + static_cast<std::size_t>(part);
    }
    return hash;
}

GlyphAtlas::GlyphAtlas(GraphicsDevice& device, const Font& font)
    : device_(device), font_(font), texture_(device.CreateTexture(Bitmap({side_, side_}))) {}

const GlyphAtlas::Entry* GlyphAtlas::Find(const GlyphShape& shape) {
    if (const auto found = entries_.find(shape); found != entries_.end()) return &found->second;

    // A glyph that did not fit is kept for the question that follows making room.
    if (!unplaced_ || unplaced_->first != shape) unplaced_.emplace(shape, Bordered(shape));
    const GlyphImage& image = unplaced_->second;
    const std::optional<PixelRect> place = Reserve(image.bitmap.Size());
    if (!place) return nullptr;

    texture_->Paste(image.bitmap, place->x, place->y);
    // Map entries keep their address when others are added, so the pointer outlasts later finds.
    const Entry& entry = entries_[shape] = {*place, image.left, image.top};
    unplaced_.reset();
    return &entry;
}

GlyphImage GlyphAtlas::Bordered(const GlyphShape& shape) {
    const GlyphImage image = font_.Rasterise(shape);
    ++rasterisedCount_;
    Bitmap bordered({image.bitmap.Width() + 2 * kBorder, image.bitmap.Height() + 2 * kBorder});
    bordered.Paste(image.bitmap, kBorder, kBorder);
    return {std::move(bordered), image.left - kBorder, image.top - kBorder};
}

void GlyphAtlas::MakeRoom() {
    if (side_ < kLargestSide) {
        // The glyphs keep their places, which the larger texture also has, and their shelves grow longer.
        side_ *= 2;
        texture_ = device_.CreateTexture(Bitmap({side_, side_}));
        // The new texture starts blank and the placed images were not kept, so each glyph is
        // rasterised again, which rasterisedCount_ counts too.
        for (const auto& [shape, entry] : entries_)
            texture_->Paste(Bordered(shape).bitmap, entry.place.x, entry.place.y);
        return;
    }
    // Entries that Find handed out dangle from here on.
    entries_.clear();
    shelves_.clear();
    texture_->Paste(Bitmap({side_, side_}), 0, 0);
}

std::optional<PixelRect> GlyphAtlas::Reserve(PixelSize size) {
    // Rounding up lets glyphs of similar height share a shelf: 17 to 24 all take 24, and 25 takes
    // 32.
    const int height = (size.height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(
        shelves_, [&](const Shelf& other) { return other.height == height && other.used + size.width <= side_; });
    if (shelf == shelves_.end()) {
        // A new shelf starts right below the last one, whose height stays as it was made.
        const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
        if (y + height > side_ || size.width > side_) return std::nullopt;
        shelf = shelves_.insert(shelves_.end(), {y, height});
    }
    shelf->used += size.width;
    return PixelRect{shelf->used - size.width, shelf->y, size.width, size.height};
}

}  // namespace kelmora
