/*
 * Draws one label in three inks and checks the glyphs it hands to the renderer: the order of
 * outlines and fills, the outline colour chosen for each ink, and how far the gradient reaches.
 */
#include "engine/ui/Text.h"
#include "support/ui/UiFixture.h"

namespace kelmora {
namespace {

constexpr Color kIvory = Color::Hex(0xFAF2E4);
constexpr Color kEdge = Color::Hex(0x221A24);
// This green and the gold repeat the colours written in the label's markup, so they must change
// together with it.
constexpr Color kDeepGreen = Color::Hex(0x228B22);
constexpr Color kGold = Color::Hex(0xFFD700);
// An alpha of 1 keeps the product with this colour as opaque as the ink was.
constexpr Color kShade{0.5f, 0.5f, 0.5f, 1};

using TextTest = UiFixture;

TEST_F(TextTest, OutlinesComeFirstAndDarkInkIsRingedInIvory) {
    const TextStyle style{.outline = 1.5f,
                          .outlineColor = kEdge,
                          .darkInkOutlineColor = kIvory,
                          .gradientTop = kWhite,
                          .gradientBottom = kShade};
    AddBox(canvas, "Label", {0, 0, 200, 40})
        .AddComponent<Text>("甲<color=#228B22>木</color><color=#FFD700>金</color>", style, kIvory);

    const std::vector<Glyph>& glyphs = Drawn().glyphs;
    ASSERT_EQ(glyphs.size(), 6U);
    // Only the green counts as dark ink and gets the ivory outline; the ivory and the gold keep
    // the usual edge colour.
    const std::pair<char32_t, Color> outlines[] = {{U'甲', kEdge}, {U'木', kIvory}, {U'金', kEdge}};
    for (size_t i = 0; i < std::size(outlines); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(glyphs[i].character, outlines[i].first);
        EXPECT_EQ(glyphs[i].outline, 1.5f);
        EXPECT_EQ(glyphs[i].top, outlines[i].second);
        // All three outlines precede the three fills, so the fill of character i is at i + 3.
        EXPECT_EQ(glyphs[i + 3].character, outlines[i].first);
        EXPECT_EQ(glyphs[i + 3].outline, 0);
    }

    // The gradient shades the label's own colour, and leaves that of a tag alone.
    EXPECT_EQ(glyphs[3].top, kIvory);
    EXPECT_EQ(glyphs[3].bottom, kIvory * kShade);
    EXPECT_EQ(glyphs[4].bottom, kDeepGreen);
    EXPECT_EQ(glyphs[5].bottom, kGold);
}

}  // namespace
}  // namespace kelmora
