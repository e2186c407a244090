// A label. Its text is markup (see RichText.h) unless its style says plain. It is laid out again only when its text,
// its style or its size changes.
//
//     title.AddComponent<Text>("背包", TextStyle{.size = 20, .outline = 1.5f}, kGold);
#pragma once

#include <optional>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace kelmora {

struct TextStyle {
    float size = 15;
    bool bold = false;
    Vec2 alignment{0.5f, 0.5f};  // in shares of the box, such as Gravity::kLeft
    bool wrap = false;
    bool shrinkToFit = false;
    float lineSpacing = 1;
    float outline = 0;  // its width
    Color outlineColor = Color::Hex(0x221A24);
    // Drawn instead around characters too dark to stand out from the usual outline, such as a deep green on lacquer.
    std::optional<Color> darkInkOutlineColor;
    Color gradientTop;  // these two multiply the label's colour, and leave the colours of tags alone
    Color gradientBottom;
    bool plain = false;  // tags show as they are written

    bool operator==(const TextStyle&) const = default;
};

class Text : public Graphic {
public:
    explicit Text(std::string text = {}, const TextStyle& style = {}, Color color = kWhite);

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    // What the player reads: the text without its tags.
    std::string VisibleText() const;

    const TextStyle& Style() const { return style_; }
    void SetStyle(const TextStyle& style);
    void SetSize(float size);
    void SetAlignment(Vec2 alignment);
    void SetGradient(Color top, Color bottom);

    void Draw(Renderer& renderer, const DrawContext& context) const override;
    Vec2 PreferredSize(float width) const override;

private:
    enum class Layer { Outline, Face };

    struct CachedLayout {
        Vec2 box;
        TextLayout layout;
    };

    void Invalidate();
    const TextLayout& LayoutIn(Vec2 box, std::optional<CachedLayout>& cache) const;
    void DrawLayer(Renderer& renderer, const DrawContext& context, const TextLayout& layout, Layer layer) const;
    Glyph Painted(const TextLayout::Placed& placed, Layer layer, Color tint) const;

    std::string text_;
    TextStyle style_;
    mutable std::optional<CachedLayout> drawn_;
    mutable std::optional<CachedLayout> measured_;
};

}  // namespace kelmora
