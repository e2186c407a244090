/*
 * Checks how colours and label markup are read, and that text which is not valid markup stays
 * visible. Parse gives one styled character for each one shown, StripTags gives just the text, and
 * Escape must undo the effect of any tags in what it is given.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

namespace kelmora {
namespace {

TEST(ColorTest, ReadsEveryNotationAndNothingElse) {
    EXPECT_EQ(Color::Parse("#f80"), Color::Hex(0xFF8800));
    EXPECT_EQ(Color::Parse("#03E5c6"), Color::Hex(0x03E5C6));
    // The last two digits are the opacity: 0x33 is 51, and 51 / 255 is 0.2.
    EXPECT_EQ(Color::Parse("#FF000033"), Color::Hex(0xFF0000, 0.2f));
    EXPECT_EQ(Color::Parse("green"), Color::Hex(0x4BE05A));
    // "#-12345" is as long as a valid six-digit colour, so the length alone cannot decide; the
    // sign must be refused as a digit.
    for (const char* bad : {"", "#", "#12", "#12345", "#GGGGGG", "#-12345", "#123456789", "FF0000", "mauve"}) {
        EXPECT_EQ(Color::Parse(bad), std::nullopt) << bad;
    }
}

TEST(RichTextTest, TagsNestAndGiveWayToTheOuterOne) {
    const auto text = RichText::Parse("<color=red>一<size=20><color=#00F><b>二</b></color>三</size></color>四");
    ASSERT_EQ(text.size(), 4U);
    EXPECT_EQ(text[0].color, Color::Parse("red"));
    EXPECT_EQ(text[1].color, Color::Hex(0x0000FF));
    EXPECT_TRUE(text[1].bold);
    EXPECT_EQ(text[2].color, Color::Parse("red"));
    EXPECT_EQ(text[2].size, 20);
    EXPECT_FALSE(text[2].bold);
    EXPECT_EQ(text[3].color, std::nullopt);
    EXPECT_EQ(text[3].size, std::nullopt);
}

TEST(RichTextTest, BrokenMarkupShowsHarmlessly) {
    // Text that forms no known tag is shown as it stands, while a stray closing tag vanishes. In
    // "<<b>>" only the inner "<b>" is a tag, which leaves "<>". Each broken UTF-8 byte becomes one
    // U+FFFD and must not swallow the "<" behind it.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"1<2 and 3>2", "1<2 and 3>2"},
        {"<", "<"},
        {"<>", "<>"},
        {"<<b>>", "<>"},
        {"<color=red", "<color=red"},
        {"<color=>甲", "<color=>甲"},
        {"<color=red>甲", "甲"},
        {"</color></size></b>甲", "甲"},
        {"<size=-5>甲", "<size=-5>甲"},
        {"<size=99999999999>甲", "<size=99999999999>甲"},
        {"\xFF甲\xE7\x94", "\uFFFD甲\uFFFD\uFFFD"},
        {"\xE7<b>甲", "\uFFFD甲"},
    };
    for (const auto& [markup, shown] : cases) EXPECT_EQ(RichText::StripTags(markup), shown);
    // A large but readable size is taken and capped, unlike the negative and the overlong one
    // above, which are no tags at all.
    EXPECT_LE(RichText::Parse("<size=100000>甲").at(0).size, 120);
}

TEST(RichTextTest, EscapedTextShowsAsTypedAndLeavesTheTagsAroundItAlone) {
    for (const std::string typed : {"</color><size=99>大", "<lt>", "<", "<b", "<<lt>b>"}) {
        // The ">" behind the escaped text would complete a typed "<b" into a tag if its "<" were
        // left as it is.
        const std::string markup = "<color=red>" + RichText::Escape(typed) + ">：</color>";
        EXPECT_EQ(RichText::StripTags(markup), typed + ">：");
        for (const StyledCharacter& styled : RichText::Parse(markup)) {
            EXPECT_TRUE(styled.color && !styled.size && !styled.bold) << typed;
        }
    }
}

}  // namespace
}  // namespace kelmora
