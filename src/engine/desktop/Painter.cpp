/*
 * Turns quads and glyphs in canvas units into quads in window pixels. Paint opens the device's
 * frame, lets the callback draw through the Renderer interface, and then submits what was
 * gathered. DrawQuad and DrawGlyph end in Add, which appends to quads_ and opens a new entry in
 * batches_ when the source or clip changes. Submit settles the picture cache, draws the batches in
 * order and empties both lists.
 */
#include "engine/desktop/Painter.h"

#include <cmath>

namespace kelmora {
namespace {

constexpr Pixel kBarColor{0x07, 0x0D, 0x12, 0xFF};
constexpr Rect kCanvas{0, 0, kCanvasSize.x, kCanvasSize.y};

// Text that grows or shrinks is rasterised at a few sizes only, and filtered down from the next larger one.
constexpr float kSizesPerDoubling = 4;
constexpr float kLargestGlyphPixels = 400;

// The side of a box around the pen that holds any glyph, in font sizes.
constexpr float kGlyphReach = 3;

// Upright text sits on whole pixel rows, and on thirds of a pixel sideways, which keeps it both crisp and evenly set.
constexpr int kShiftsPerPixel = 3;

int Round(float value) {
    return static_cast<int>(std::lround(value));
}

// Colours leave here multiplied by their alpha. An additive one reports alpha 0, so blending keeps
// all of what lies beneath: white at half strength becomes 128, 128, 128 with alpha 128, or with
// alpha 0 when additive.
Pixel ToTint(Color color, Blend blend) {
    const auto byte = [](float share) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never below zero, where adding a half and truncating rounds
        return static_cast<std::uint8_t>(std::clamp(share, 0.0F, 1.0F) * 255 + 0.5F);
    };
    const float alpha = std::clamp(color.a, 0.0F, 1.0F);
    return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha),
            byte(blend == Blend::Additive ? 0 : alpha)};
}

bool OnlyMoves(const Affine& transform) {
    return transform.xAxis == Vec2{1, 0} && transform.yAxis == Vec2{0, 1};
}

// The zoom at which to rasterise the glyphs under a transform.
float GlyphZoom(const Affine& toCanvas) {
    if (OnlyMoves(toCanvas)) return 1;
    constexpr float kSlack = 0.05F;
    const float zoom = std::max(toCanvas.xAxis.Length(), toCanvas.yAxis.Length());
    // Rounds up to the next quarter of a doubling: a zoom of 1.5 gives 2.34 steps, so 3, and
    // glyphs are made at 1.68. The slack keeps a zoom a hair above a step from jumping to the
    // next. A zoom of 0 comes out as 0, which DrawGlyph turns away.
    return std::exp2(std::ceil(std::log2(zoom) * kSizesPerDoubling - kSlack) / kSizesPerDoubling);
}

Rect ToRect(PixelRect rect, float scale) {
    const auto scaled = [scale](int length) { return static_cast<float>(length) * scale; };
    return {scaled(rect.x), scaled(rect.y), scaled(rect.width), scaled(rect.height)};
}

}  // namespace

Painter::Painter(GraphicsDevice& device, const Resources& resources, const Font& font)
    : device_(device),
      pictures_(device, resources),
      atlas_(device, font),
      white_(device.CreateTexture(Bitmap({1, 1}, {0xFF, 0xFF, 0xFF, 0xFF}))) {}

void Painter::Paint(const std::function<void(Renderer&)>& draw) {
    const PixelSize size = device_.BeginFrame(kBarColor);
    viewport_ = Viewport({static_cast<float>(size.width), static_cast<float>(size.height)});
    // Needs the new viewport_, and keeps the last frame's clip from carrying over.
    SetClip(std::nullopt);
    draw(*this);
    Submit(true);
    device_.EndFrame();
    // Tickets end here, so the batches that hold them must have been submitted before.
    pictures_.EndFrame();
}

void Painter::SetClip(const std::optional<Rect>& clip) {
    const Rect area = viewport_.ToWindow().Bounds(clip.value_or(kCanvas).Intersection(kCanvas));
    // The edges are rounded, not the width, so that clips sharing an edge meet exactly: from 10.4
    // to 20.6 gives 10 and a width of 11, though the length alone would round to 10.
    const PixelRect pixels{Round(area.x), Round(area.y), Round(area.Right()) - Round(area.x),
                           Round(area.Bottom()) - Round(area.y)};
    clip_ = pixels;
}

void Painter::DrawQuad(const Affine& toCanvas, const Quad& quad) {
    const Affine toPixels = viewport_.ToWindow() * toCanvas;
    // The size the whole sprite would have, even if the quad shows a part of it: 50 units at 2
    // pixels each, showing a quarter of the width, make 400 pixels. The absolute value allows for
    // mirrored quads.
    const Vec2 drawnSize{std::abs(toPixels.xAxis.Length() * quad.area.width / quad.source.width),
                         std::abs(toPixels.yAxis.Length() * quad.area.height / quad.source.height)};
    if (quad.sprite) {
        Add(toPixels, quad, pictures_.Find(*quad.sprite, drawnSize));
    } else {
        Add(toPixels, quad, white_.get());
    }
}

void Painter::DrawGlyph(const Affine& toCanvas, const Glyph& glyph) {
    const float texelsPerUnit = std::min(viewport_.Scale() * GlyphZoom(toCanvas), kLargestGlyphPixels / glyph.size);
    // Written as a negation so that a NaN is turned away too.
    if (!(glyph.size * texelsPerUnit >= 1)) return;
    const Rect reach = toCanvas.Bounds(Rect::Around(glyph.pen, Vec2{glyph.size, glyph.size} * kGlyphReach));
    // Tested before the glyph is looked up, so that text outside the clip takes no room in the
    // atlas.
    if (!viewport_.ToWindow().Bounds(reach).Overlaps(ToRect(clip_, 1))) return;

    const auto inShapeUnits = [&](float length) { return Round(length * texelsPerUnit * GlyphShape::kUnitsPerPixel); };
    GlyphShape shape{glyph.character, inShapeUnits(glyph.size), inShapeUnits(glyph.outline), 0, glyph.bold};
    Affine toPixels =
        viewport_.ToWindow() * toCanvas * Affine{{1 / texelsPerUnit, 0}, {0, 1 / texelsPerUnit}, glyph.pen};
    if (OnlyMoves(toCanvas)) {
        const Vec2 pen = toPixels.origin;
        toPixels.origin = {std::floor(pen.x), std::round(pen.y)};
        // The part of the pen's position lost to the floor is rasterised into the glyph, in thirds
        // rounded down: a pen at 12.4 is drawn at 12 with shift 1, and one at 12.7 with shift 2.
        const int shift = static_cast<int>((pen.x - toPixels.origin.x) * kShiftsPerPixel);
        shape.shift = shift * GlyphShape::kUnitsPerPixel / kShiftsPerPixel;
    }

    const GlyphAtlas::Entry* const entry = FindGlyph(shape);
    if (!entry) return;
    const Rect area = ToRect({entry->left, entry->top, entry->place.width, entry->place.height}, 1);

    // The gradient spans the em square, not the ink, so that it runs level through a line.
    constexpr float kEmAboveBaseline = 0.86F;
    const auto colorAt = [&](float y) {
        // Here y is in texels from the baseline, negative above it. The top colour holds at 0.86
        // of the font size above, and the bottom colour is reached 0.14 below.
        return Lerp(glyph.top, glyph.bottom,
                    std::clamp(y / (glyph.size * texelsPerUnit) + kEmAboveBaseline, 0.0F, 1.0F));
    };
    Add(toPixels,
        {.area = area,
         .source = ToRect(entry->place, 1.0F / static_cast<float>(atlas_.Side())),
         .tint = CornerColors::Vertical(colorAt(area.y), colorAt(area.Bottom()))},
        &atlas_.GetTexture());
}

const GlyphAtlas::Entry* Painter::FindGlyph(const GlyphShape& shape) {
    if (const GlyphAtlas::Entry* entry = atlas_.Find(shape)) return entry;
    // The kept quads point at places in the atlas, so they must be drawn before MakeRoom changes
    // it. The frame is still incomplete, hence false: the cache must not let go of pictures that
    // are yet to be drawn.
    Submit(false);
    atlas_.MakeRoom();
    return atlas_.Find(shape);
}

void Painter::Add(const Affine& toPixels, const Quad& quad, Source source) {
    if (clip_.width <= 0 || clip_.height <= 0) return;
    // Only the last batch can be extended. Joining an earlier one with the same source would
    // change what is painted over what.
    if (batches_.empty() || batches_.back().source != source || batches_.back().clip != clip_) {
        batches_.push_back({source, clip_, quads_.size()});
    }

    const auto corner = [&](Vec2 share, Color color) {
        const Vec2 at = toPixels.Apply(quad.area.TopLeft() + quad.area.Size() * share);
        const Vec2 uv = quad.source.TopLeft() + quad.source.Size() * share;
        return Vertex{at.x, at.y, ToTint(color, quad.blend), std::clamp(uv.x, 0.0F, 1.0F),
                      std::clamp(uv.y, 0.0F, 1.0F)};
    };
    // Clockwise from the top left, the order by which the software device tells the quad's edges
    // apart.
    quads_.push_back({corner({0, 0}, quad.tint.topLeft), corner({1, 0}, quad.tint.topRight),
                      corner({1, 1}, quad.tint.bottomRight), corner({0, 1}, quad.tint.bottomLeft)});
    batches_.back().end = quads_.size();
}

void Painter::Submit(bool wholeFrame) {
    pictures_.Settle(wholeFrame);
    std::size_t begin = 0;
    for (const Batch& batch : batches_) {
        const auto* const ticket = std::get_if<PictureCache::Ticket>(&batch.source);
        const Texture* const texture = ticket ? pictures_.TextureOf(*ticket) : std::get<const Texture*>(batch.source);
        // A picture that cannot be read is skipped, but begin still moves past its quads, or the
        // next batch would draw them with its own texture.
        if (texture) device_.Draw(std::span(quads_).subspan(begin, batch.end - begin), *texture, batch.clip);
        begin = batch.end;
    }
    quads_.clear();
    batches_.clear();
}

}  // namespace kelmora
