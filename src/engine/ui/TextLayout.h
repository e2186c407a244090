// Breaks styled characters into lines and measures them. It needs no font file, only each character's width.
#pragma once

#include <limits>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/ui/RichText.h"

namespace kelmora {

// The widths of the game's typeface; an engine service.
class FontMetrics {
public:
    // In font sizes. The baseline is where Chinese characters come out centred in their line.
    static constexpr float kLineHeight = 1.3F;
    static constexpr float kBaseline = 1.01F;

    // The engine's, or an estimate where it has none.
    static const FontMetrics& Current();

    virtual ~FontMetrics() = default;

    // How far a character moves the pen, as a fraction of the font size.
    virtual float Advance(char32_t character) const = 0;
};

// Stands in where no font is loaded: Latin characters are half as wide as Chinese ones.
class EstimatedFontMetrics final : public FontMetrics {
public:
    float Advance(char32_t character) const override { return character < 0x100 ? 0.5F : 1.0F; }
};

struct TextLayoutOptions {
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    float size = 15;
    float lineSpacing = 1;
    float wrapWidth = kUnlimited;
    float scale = 1;  // Applies to sizes from tags as well.

    bool operator==(const TextLayoutOptions&) const = default;
};

struct TextLayout {
    struct Placed {
        char32_t character = 0;
        float x = 0;  // From the start of its line.
        float size = 0;
        std::optional<Color> color;
        bool bold = false;
    };

    struct Line {
        std::vector<Placed> glyphs;
        float width = 0;
        float top = 0;
        float baseline = 0;
        float bottom = 0;
    };

    std::vector<Line> lines;
    Vec2 size;
};

TextLayout LayOutText(std::span<const StyledCharacter> characters, const TextLayoutOptions& options,
                      const FontMetrics& font);

// The largest layout that fits the box, or the smallest that is still legible.
TextLayout LayOutTextToFit(std::span<const StyledCharacter> characters, TextLayoutOptions options,
                           const FontMetrics& font, Vec2 box);

}  // namespace kelmora
