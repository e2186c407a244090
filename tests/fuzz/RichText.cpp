// Rich text: the markup of labels, which also carries names, mail and chat lines that other players wrote.
// Whatever the markup, it parses and lays out, and a text passed through Escape shows exactly as it was typed.
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/TextLayout.h"
#include "engine/ui/Unicode.h"
#include "fuzz/Fuzz.h"

namespace kelmora::fuzz {
namespace {

constexpr float kWrapWidth = 120;
constexpr Vec2 kBox{160, 40};

bool IsFinite(const TextLayout& layout) {
    return std::isfinite(layout.size.x) && std::isfinite(layout.size.y) && layout.size.x >= 0 && layout.size.y >= 0;
}

void CheckWrapped(std::span<const StyledCharacter> characters, const TextLayout& layout) {
    Promise(IsFinite(layout), "a layout has a finite size");
    std::size_t glyphs = 0;
    for (const TextLayout::Line& line : layout.lines) {
        glyphs += line.glyphs.size();
        Promise(line.width <= kWrapWidth + 0.02F || line.glyphs.size() <= 1, "only a lone glyph overflows its line");
        for (const TextLayout::Placed& placed : line.glyphs) {
            Promise(placed.x >= 0 && placed.x <= line.width + 0.02F, "glyphs stand inside their line");
        }
    }
    Promise(glyphs <= characters.size(), "no glyph is made up");
}

}  // namespace
}  // namespace kelmora::fuzz

KELMORA_FUZZ_TARGET(input) {
    using namespace kelmora;
    using fuzz::Promise;
    const EstimatedFontMetrics font;

    const std::vector<StyledCharacter> styled = RichText::Parse(input);
    fuzz::CheckWrapped(styled, LayOutText(styled, {.wrapWidth = fuzz::kWrapWidth}, font));
    Promise(fuzz::IsFinite(LayOutTextToFit(styled, {.size = 30, .wrapWidth = fuzz::kBox.x}, font, fuzz::kBox)),
            "a fitted layout has a finite size");

    // Another player's text, escaped, shows every character as typed and takes no style from its tags.
    const std::vector<StyledCharacter> escaped = RichText::Parse(RichText::Escape(input));
    const std::u32string typed = DecodeUtf8(input);
    Promise(escaped.size() == typed.size(), "an escaped text shows as many characters as were typed");
    for (std::size_t i = 0; i < std::min(escaped.size(), typed.size()); ++i) {
        Promise(escaped[i].character == typed[i], "an escaped text shows the characters that were typed");
        Promise(!escaped[i].color && !escaped[i].size && !escaped[i].bold, "an escaped text is unstyled");
    }
}
