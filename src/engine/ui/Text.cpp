/*
 * Turns the label's text into styled characters, lays them out and draws them line by line, first
 * as outlines if there are some and then as faces. Drawing and measuring ask for different boxes,
 * so each has its own cached layout. A new text or style drops both.
 */
#include "engine/ui/Text.h"

namespace kelmora {
namespace {

constexpr float kUnlimited = TextLayoutOptions::kUnlimited;

// Below this brightness a character is dark ink, which shows only on a light outline.
constexpr float kDarkInk = 0.45f;

}  // namespace

Text::Text(std::string text, const TextStyle& style, Color color) : text_(std::move(text)), style_(style) {
    SetColor(color);
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Invalidate();
}

std::string Text::VisibleText() const {
    return style_.plain ? text_ : RichText::StripTags(text_);
}

void Text::SetStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    Invalidate();
}

void Text::SetSize(float size) {
    TextStyle style = style_;
    style.size = size;
    SetStyle(style);
}

void Text::SetAlignment(Vec2 alignment) {
    // Read only while drawing, so the layouts stay valid. The same goes for the gradient.
    style_.alignment = alignment;
}

void Text::SetGradient(Color top, Color bottom) {
    style_.gradientTop = top;
    style_.gradientBottom = bottom;
}

void Text::Draw(Renderer& renderer, const DrawContext& context) const {
    // An unlimited side also keeps the cached layout in use when the object is resized, as the box
    // compares equal.
    const Vec2 box{style_.wrap || style_.shrinkToFit ? context.size.x : kUnlimited,
                   style_.shrinkToFit ? context.size.y : kUnlimited};
    const TextLayout& layout = LayoutIn(box, drawn_);
    // Every outline comes first, so that none cuts into its neighbour's face.
    if (style_.outline > 0) DrawLayer(renderer, context, layout, Layer::Outline);
    DrawLayer(renderer, context, layout, Layer::Face);
}

Vec2 Text::PreferredSize(float width) const {
    return LayoutIn({style_.wrap ? width : kUnlimited, kUnlimited}, measured_).size;
}

void Text::Invalidate() {
    drawn_.reset();
    measured_.reset();
    GetObject().Touch();
}

// The result lives in the cache and holds until that cache is filled anew or reset.
const TextLayout& Text::LayoutIn(Vec2 box, std::optional<CachedLayout>& cache) const {
    if (cache && cache->box == box) return cache->layout;

    const auto characters = style_.plain ? RichText::ParsePlain(text_) : RichText::Parse(text_);
    const TextLayoutOptions options{style_.size, style_.lineSpacing, style_.wrap ? box.x : kUnlimited};
    const FontMetrics& font = FontMetrics::Current();
    cache = {box, style_.shrinkToFit ? LayOutTextToFit(characters, options, font, box)
                                     : LayOutText(characters, options, font)};
    return cache->layout;
}

void Text::DrawLayer(Renderer& renderer, const DrawContext& context, const TextLayout& layout, Layer layer) const {
    // Text 60 high in a box of 100 at alignment 0.5 starts at 20. Taller text gives a negative
    // start and overflows on both sides.
    const float top = (context.size.y - layout.size.y) * style_.alignment.y;
    for (const TextLayout::Line& line : layout.lines) {
        // Each line is aligned by its own width, not by that of the widest.
        const float left = (context.size.x - line.width) * style_.alignment.x;
        for (const TextLayout::Placed& placed : line.glyphs) {
            Glyph glyph = Painted(placed, layer, context.tint);
            glyph.pen = {left + placed.x, top + line.baseline};
            renderer.DrawGlyph(context.toCanvas, glyph);
        }
    }
}

Glyph Text::Painted(const TextLayout::Placed& placed, Layer layer, Color tint) const {
    Glyph glyph{.character = placed.character, .size = placed.size, .bold = style_.bold || placed.bold};
    // A tag's colour takes on the label's opacity, so tagged characters fade along with the rest.
    const Color color = (placed.color ? placed.color->Faded(GetColor().a) : GetColor()) * tint;
    if (layer == Layer::Outline) {
        glyph.outline = style_.outline;
        // Judged after the tint, by the colour that is really drawn.
        const bool isDark = style_.darkInkOutlineColor && color.Brightness() < kDarkInk;
        // At a face opacity of 0.5 the outline is faded by 0.25.
        const Color outline = isDark ? *style_.darkInkOutlineColor : style_.outlineColor;
        // It shows through a fading face, so it has to fade the faster of the two.
        glyph.top = glyph.bottom = outline.Faded(color.a * color.a);
    } else {
        glyph.top = placed.color ? color : color * style_.gradientTop;
        glyph.bottom = placed.color ? color : color * style_.gradientBottom;
    }
    return glyph;
}

}  // namespace kelmora
