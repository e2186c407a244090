/*
 * Lays out short texts with estimated glyph widths and compares line breaks, sizes and shrinking
 * with values worked out by hand. Wrapped goes from markup to a layout, and LinesOf turns the
 * placed glyphs back into text, so a character that gets no glyph, such as a space, is missing
 * from the expected lines.
 */
#include <gtest/gtest.h>

#include "engine/ui/TextLayout.h"
#include "engine/ui/Unicode.h"

namespace kelmora {
namespace {

// At this size a Chinese character is 10 wide, and a Latin one 5.
constexpr float kSize = 10;

TextLayout Wrapped(std::string_view markup, float width) {
    return LayOutText(RichText::Parse(markup), {.size = kSize, .wrapWidth = width}, EstimatedFontMetrics());
}

std::vector<std::string> LinesOf(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const TextLayout::Line& line : layout.lines) {
        std::u32string characters;
        for (const TextLayout::Placed& glyph : line.glyphs) characters += glyph.character;
        lines.push_back(EncodeUtf8(characters));
    }
    return lines;
}

TEST(TextLayoutTest, BreaksLinesAsChineseIsSet) {
    struct Case {
        std::string_view text;
        float width;
        std::vector<std::string> lines;
    };
    // A width of 40 holds four Chinese characters or eight Latin ones. A comma may not start a
    // line, so it takes the character before it along; an opening bracket may not end one; a
    // number stays whole. A word longer than a line is split, and with no usable width each line
    // still takes one character.
    const Case cases[] = {
        {"云深有路仙途", 40, {"云深有路", "仙途"}},
        {"云深有路，仙途", 40, {"云深有", "路，仙途"}},
        {"云深有（路）", 40, {"云深有", "（路）"}},
        {"攻击力1250点", 40, {"攻击力", "1250点"}},
        {"sword of dao", 40, {"swordof", "dao"}},
        {"aaaaaaaaaa", 40, {"aaaaaaaa", "aa"}},
        {"云\r\n\n深", 40, {"云", "", "深"}},
        {"云深", 0, {"云", "深"}},
        {"云深", -5, {"云", "深"}},
        {"", 40, {}},
        {"云深\uFFFF有路仙途", 40, {"云深\uFFFF有", "路仙途"}},
    };
    for (const Case& each : cases) EXPECT_EQ(LinesOf(Wrapped(each.text, each.width)), each.lines) << each.text;
}

TEST(TextLayoutTest, ALineIsAsHighAsItsLargestCharacter) {
    const TextLayout layout = Wrapped("云<size=20>深</size>\n有", 100);
    // The first line is 10 + 20 wide and 20 high, the second 10 high.
    EXPECT_FLOAT_EQ(layout.size.x, 30);
    EXPECT_FLOAT_EQ(layout.size.y, 30 * FontMetrics::kLineHeight);
}

TEST(TextLayoutTest, ShrinksNoFurtherThanItHasToOrThanIsLegible) {
    const auto sizeIn = [](float width) {
        const TextLayout layout =
            LayOutTextToFit(RichText::Parse("云深有路"), {.size = 20}, EstimatedFontMetrics(), {width, 10});
        return layout.lines.at(0).glyphs.at(0).size;
    };
    // Four characters of 20 need 80 and fit into 100; a width of 60 gives 60 / 4 = 15; a width of
    // 1 stops at the floor of 8.
    EXPECT_FLOAT_EQ(sizeIn(100), 20);
    EXPECT_FLOAT_EQ(sizeIn(60), 15);
    EXPECT_FLOAT_EQ(sizeIn(1), 8);
}

}  // namespace
}  // namespace kelmora
