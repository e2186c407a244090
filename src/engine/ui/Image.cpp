/*
 * Draws a picture as a grid of at most nine quads. Each axis is cut on its own into bands that
 * pair a stretch of the object with a stretch of the sprite, and Draw crosses the rows with the
 * columns. Fitting, slicing, shifting and partial filling thus differ only in the bands they
 * produce, and empty bands are skipped.
 */
#include "engine/ui/Image.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/ui/Layout.h"

namespace kelmora {
namespace {

// A stretch of the object along one axis, and the stretch of the sprite (in shares) that is shown there.
struct Band {
    float start = 0;
    float end = 0;
    float sourceStart = 0;
    float sourceEnd = 1;

    bool IsEmpty() const { return end <= start; }

    // Cuts the source in proportion, so the picture is cropped and not squeezed. An empty band
    // returns early, which keeps the division from meeting a zero length. A band wholly outside
    // comes back with its end before its start: 75 to 100 within 0 to 50 gives 75 to 50, which
    // counts as empty.
    Band Within(float low, float high) const {
        if (IsEmpty() || (low <= start && end <= high)) return *this;
        const auto source = [this](float at) {
            return std::lerp(sourceStart, sourceEnd, (at - start) / (end - start));
        };
        low = std::max(low, start);
        high = std::min(high, end);
        return {low, high, source(low), source(high)};
    }
};

// Every way to show a picture cuts each axis into three bands at most.
using Bands = std::array<Band, 3>;

// Borders that do not fit shrink together.
Bands Sliced(float length, float spriteLength, float before, float after) {
    // Borders of 20 and 20 on a length of 30 shrink by 0.75 to 15 each, which leaves the middle
    // band empty. The source shares stay unshrunk, so the whole border is still shown, only
    // smaller.
    const float shrink = before + after > length ? length / (before + after) : 1;
    const float first = before * shrink;
    const float second = length - after * shrink;
    const float sourceFirst = before / spriteLength;
    const float sourceSecond = 1 - after / spriteLength;
    return {
        {{0, first, 0, sourceFirst}, {first, second, sourceFirst, sourceSecond}, {second, length, sourceSecond, 1}}};
}

// An offset of 0.25 on a length of 100 puts the seam at 75: the first band shows the sprite from
// 0.25 to 1, the second from 0 to 0.25. Taking the floor away makes -0.25 act as 0.75. Two bands
// are needed because a quad's source does not wrap around.
Bands Wrapped(float length, float offset) {
    const float shift = offset - std::floor(offset);
    const float seam = length * (1 - shift);
    return {{{0, seam, shift, 1}, {seam, length, 0, shift}}};
}

Bands Centered(float length, float shownLength) {
    return {Band{(length - shownLength) / 2, (length + shownLength) / 2}.Within(0, length)};
}

Bands BandsOf(const Image& image, const Sprite* sprite, Vec2 size, Axis axis) {
    const float length = Along(size, axis);
    if (!sprite) return {Band{0, length}};

    // The order decides what counts: Contain and Cover ignore insets and textureOffset, and a
    // sprite with insets ignores textureOffset.
    if (image.fit != ImageFit::Stretch) {
        const Vec2 ratio{size.x / sprite->size.x, size.y / sprite->size.y};
        const float scale = image.fit == ImageFit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
        return Centered(length, Along(sprite->size, axis) * scale);
    }
    if (const SliceInsets& insets = sprite->insets; insets.Any()) {
        return Sliced(length, Along(sprite->size, axis), Along(Vec2{insets.left, insets.top}, axis),
                      Along(Vec2{insets.right, insets.bottom}, axis));
    }
    return Wrapped(length, Along(image.textureOffset, axis));
}

}  // namespace

const Sprite* NeedSprite(std::string_view path) {
    if (path.empty()) return nullptr;
    const Sprite* sprite = Engine::Current().Service<Resources>().FindSprite(path);
    if (!sprite) ReportFault(fmt::format("there is no sprite {}", path));
    return sprite;
}

Image::Image(std::string_view spritePath, Color color) : Graphic(true), sprite_(NeedSprite(spritePath)) {
    SetColor(color);
}

// The preferred size follows the sprite, so only a real change touches the object.
void Image::SetSprite(const Sprite* sprite) {
    if (std::exchange(sprite_, sprite) != sprite) GetObject().Touch();
}

void Image::Draw(Renderer& renderer, const DrawContext& context) const {
    const Color tint = GetColor() * context.tint;
    if (tint.a <= 0 || context.size.x <= 0 || context.size.y <= 0) return;

    const Sprite* sprite = context.sprite ? context.sprite : sprite_;
    Bands columns = BandsOf(*this, sprite, context.size, Axis::Horizontal);
    // The fill cuts finished columns, so a half-filled image shows the left half of what the full
    // one would.
    for (Band& column : columns) column = column.Within(0, context.size.x * fillAmount);

    for (const Band& row : BandsOf(*this, sprite, context.size, Axis::Vertical)) {
        for (const Band& column : columns) {
            if (row.IsEmpty() || column.IsEmpty()) continue;
            const Rect area{column.start, row.start, column.end - column.start, row.end - row.start};
            const Rect source{column.sourceStart, row.sourceStart, column.sourceEnd - column.sourceStart,
                              row.sourceEnd - row.sourceStart};
            renderer.DrawQuad(context.toCanvas, {area, sprite, source, CornerColors::All(tint), blend});
        }
    }
}

// Counts only the image's own sprite, not one that a DrawContext puts in its place.
Vec2 Image::PreferredSize(float /*width*/) const {
    return sprite_ ? sprite_->size : Vec2{};
}

}  // namespace kelmora
