#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <string>
#include <utility>

#include <linebreak.h>

#include "engine/core/Engine.h"
#include "engine/ui/Unicode.h"

namespace kelmora {
namespace {

// A box sized to a measured width must hold that text again, whatever rounding did to it on the way.
constexpr float kWidthTolerance = 0.01F;

constexpr float kSmallestFittedSize = 8;
constexpr float kFitStep = 0.5F;

// libunibreak 1.1 marks the end of a text with U+FFFF and aborts when it meets one inside; like the replacement
// character, that noncharacter breaks as a letter does.
constexpr char32_t kLineBreakerEnd = 0xFFFF;
constexpr char32_t kReplacementCharacter = 0xFFFD;

bool IsInvisible(char32_t character) {
    const bool zeroWidth = (character >= 0x200B && character <= 0x200F) || (character >= 0xFE00 && character <= 0xFE0F);
    return zeroWidth || IsControlCharacter(character);
}

// For each character, whether a line may end after it.
std::string FindBreaks(std::span<const StyledCharacter> characters) {
    [[maybe_unused]] static const bool kReady = (init_linebreak(), true);
    std::vector<utf32_t> codes;
    codes.reserve(characters.size());
    for (const StyledCharacter& styled : characters) {
        codes.push_back(styled.character == kLineBreakerEnd ? kReplacementCharacter : styled.character);
    }

    std::string breaks(codes.size(), LINEBREAK_NOBREAK);
    set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks.data());
    return breaks;
}

class Typesetter {
public:
    Typesetter(std::span<const StyledCharacter> characters, const TextLayoutOptions& options, const FontMetrics& font)
        : characters_(characters), options_(options), font_(font) {
        if (!characters.empty() && options.wrapWidth != TextLayoutOptions::kUnlimited) breaks_ = FindBreaks(characters);
    }

    TextLayout Run() && {
        for (std::size_t start = 0; start < characters_.size();) {
            const std::size_t end = EndOfLine(start);
            AddLine(characters_.subspan(start, end - start));
            start = end;
        }
        return std::move(layout_);
    }

private:
    float SizeOf(const StyledCharacter& styled) const { return styled.size.value_or(options_.size) * options_.scale; }

    float WidthOf(const StyledCharacter& styled) const {
        return IsInvisible(styled.character) ? 0 : font_.Advance(styled.character) * SizeOf(styled);
    }

    // Spaces hang over the edge. A word wider than the line is cut, and every line takes at least one character.
    std::size_t EndOfLine(std::size_t start) const {
        float width = 0;
        std::optional<std::size_t> lastBreak;
        for (std::size_t i = start; i < characters_.size(); ++i) {
            const char32_t character = characters_[i].character;
            if (character == U'\n') return i + 1;
            width += WidthOf(characters_[i]);
            const bool overflows = width > options_.wrapWidth + kWidthTolerance && character != U' ';
            if (overflows && i > start) return lastBreak.value_or(i);
            if (!breaks_.empty() && breaks_[i] != LINEBREAK_NOBREAK) lastBreak = i + 1;
        }
        return characters_.size();
    }

    void AddLine(std::span<const StyledCharacter> characters) {
        TextLayout::Line line;
        float pen = 0;
        float largest = 0;
        for (const StyledCharacter& styled : characters) {
            const float x = std::exchange(pen, pen + WidthOf(styled));
            largest = std::max(largest, SizeOf(styled));
            if (IsInvisible(styled.character)) continue;
            if (styled.character != U' ' || pen <= options_.wrapWidth) line.width = pen;
            if (styled.character == U' ') continue;
            line.glyphs.push_back({styled.character, x, SizeOf(styled), styled.color, styled.bold});
        }

        line.top = nextTop_;
        line.baseline = line.top + largest * FontMetrics::kBaseline;
        line.bottom = line.top + largest * FontMetrics::kLineHeight;
        nextTop_ += largest * FontMetrics::kLineHeight * options_.lineSpacing;
        layout_.size = {std::max(layout_.size.x, line.width), line.bottom};
        layout_.lines.push_back(std::move(line));
    }

    std::span<const StyledCharacter> characters_;
    const TextLayoutOptions& options_;
    const FontMetrics& font_;
    std::string breaks_;
    TextLayout layout_;
    float nextTop_ = 0;
};

// A single line is never shrunk for its height: a tight box only cuts into the air above and below it.
bool Fits(const TextLayout& layout, Vec2 box) {
    return layout.size.x <= box.x + kWidthTolerance && (layout.lines.size() <= 1 || layout.size.y <= box.y);
}

}  // namespace

const FontMetrics& FontMetrics::Current() {
    static const EstimatedFontMetrics kEstimate;
    const FontMetrics* const installed = Engine::Current().FindService<FontMetrics>();
    return installed ? *installed : kEstimate;
}

TextLayout LayOutText(std::span<const StyledCharacter> characters, const TextLayoutOptions& options,
                      const FontMetrics& font) {
    return Typesetter(characters, options, font).Run();
}

TextLayout LayOutTextToFit(std::span<const StyledCharacter> characters, TextLayoutOptions options,
                           const FontMetrics& font, Vec2 box) {
    for (float size = options.size;; size -= kFitStep) {
        options.scale = size / options.size;
        TextLayout layout = LayOutText(characters, options, font);
        if (Fits(layout, box) || size <= kSmallestFittedSize) return layout;
    }
}

}  // namespace kelmora
