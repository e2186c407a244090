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
    : font_(font), texture_(device.CreateTexture(Bitmap({kSide, kSide}))) {}

const GlyphAtlas::Entry* GlyphAtlas::Find(const GlyphShape& shape) {
    if (const auto found = entries_.find(shape); found != entries_.end()) return &found->second;

    const GlyphImage image = font_.Rasterise(shape);
    ++rasterisedCount_;
    Bitmap bordered({image.bitmap.Width() + 2 * kBorder, image.bitmap.Height() + 2 * kBorder});
    const std::optional<PixelRect> place = Reserve(bordered.Size());
    if (!place) return nullptr;

    bordered.Paste(image.bitmap, kBorder, kBorder);
    texture_->Paste(bordered, place->x, place->y);
    return &(entries_[shape] = {*place, image.left - kBorder, image.top - kBorder});
}

void GlyphAtlas::Clear() {
    entries_.clear();
    shelves_.clear();
    texture_->Paste(Bitmap({kSide, kSide}), 0, 0);
}

std::optional<PixelRect> GlyphAtlas::Reserve(PixelSize size) {
    const int height = (size.height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(
        shelves_, [&](const Shelf& other) { return other.height == height && other.used + size.width <= kSide; });
    if (shelf == shelves_.end()) {
        const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
        if (y + height > kSide || size.width > kSide) return std::nullopt;
        shelf = shelves_.insert(shelves_.end(), {y, height});
    }
    shelf->used += size.width;
    return PixelRect{shelf->used - size.width, shelf->y, size.width, size.height};
}

}  // namespace kelmora
