/*
 * Checks the shared helpers for random rolls, number formatting, enumeration names and the
 * scrambling of text. Rolls are scripted, so a test fixes both the result and the number of draws;
 * a value in the script is used up by one draw, and the order of the script is the order of the
 * calls. The scrambling tests go both ways, through good text and damaged text.
 */
#include "game/foundation/Util.h"
#include "support/engine/EngineFixture.h"

namespace kelmora {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using UtilTest = EngineFixture;

TEST_F(UtilTest, ARollStaysInItsQuarter) {
    for (const ValueMode mode : {ValueMode::Min, ValueMode::Lower, ValueMode::Upper, ValueMode::Max}) {
        // Each mode covers a quarter of the range: with 0 to 100, Lower runs from 25 to 50. The
        // scripted 0 and 1 hit both ends.
        const float start = 25.0f * static_cast<float>(mode);
        engine.gameRandom.Script({0, 1});
        EXPECT_EQ(Util::RandomNum(0.0f, 100.0f, mode), start);
        EXPECT_EQ(Util::RandomNum(0.0f, 100.0f, mode), start + 25);
    }
    engine.gameRandom.Script({0});
    // The last quarter of 1 to 10 begins at 7.75, which comes out as 8.
    EXPECT_EQ(Util::RandomNum(1, 10, ValueMode::Max), 8);
}

TEST_F(UtilTest, TheDefaultQuarterTakesADrawForEachChance) {
    // Max needs a draw up to 0.05, then Upper one up to 0.1, then Lower one up to 0.3, and Min is
    // what remains. So the four results use one, two, three and three draws, and the limits
    // themselves still count as hits.
    engine.gameRandom.Script({0.05, 0.06, 0.1, 0.06, 0.11, 0.3, 0.06, 0.11, 0.31});
    for (const ValueMode expected : {ValueMode::Max, ValueMode::Upper, ValueMode::Lower, ValueMode::Min}) {
        EXPECT_EQ(Util::GetValueMode(), expected);
    }
    EXPECT_EQ(engine.gameRandom.ScriptedLeft(), 0u);
}

TEST_F(UtilTest, RandomValuePicksAmongDistinctCandidates) {
    using enum FiveElement;
    engine.gameRandom.Script({1, 0.6});
    EXPECT_EQ(Util::RandomValue<FiveElement>({All}), Tu);
    // Without Jin and the repeats, Huo and Mu are left, and 0.6 falls in the second half. Were the
    // repeats counted, it would hit Huo.
    EXPECT_EQ(Util::RandomValue<FiveElement>({Jin}, {Huo, Huo, Huo, Jin, Mu}), Mu);
    // Nothing is left to choose from, so Jin comes back without a draw; the script is already used
    // up.
    EXPECT_EQ(Util::RandomValue<FiveElement>({Huo}, {Huo}), Jin);
}

TEST_F(UtilTest, StepsQualitiesAndRounding) {
    // Both calls give five steps. Whole numbers drop the fraction of 2.5, so they stop at 8
    // instead of reaching 10.
    EXPECT_THAT(Util::GetSteps(0, 10), ElementsAre(0, 2, 4, 6, 8));
    EXPECT_THAT(Util::GetSteps(0.0f, 10.0f), ElementsAre(0, 2.5f, 5, 7.5f, 10));
    for (const auto& [value, quality] : {std::pair{-1.0f, 0}, {0, 1}, {49, 2}, {50, 3}, {100, 4}, {1000, 4}}) {
        EXPECT_EQ(Util::GetQuality(0, 100, value), quality) << value;
    }
    // Halves go to the even neighbour: 2.5 becomes 2, and 37.5 hundredths become 38.
    EXPECT_EQ(Util::Round(2.5f, 0), 2);
    EXPECT_EQ(Util::Round(0.375f, 2), 0.38f);
}

TEST_F(UtilTest, NumbersAreCutDownToTheirUnit) {
    // Digits are cut off, not rounded, so 19999 stays below 2万. Negative numbers are not
    // shortened.
    const std::pair<float, const char*> cases[] = {
        {1234.5f, "1234.5"}, {9999, "9999"}, {10000, "1万"},          {19999, "1.9万"},
        {99999, "9.9万"},    {1e8f, "1亿"},  {123456789.0f, "1.2亿"}, {-20000, "-20000"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(Util::FormatNum(number), text);
    EXPECT_EQ(Util::FormatNum(0.1234f, true), "12.3%");
    EXPECT_EQ(Util::FormatNum(0.5f, true), "50%");
}

TEST_F(UtilTest, NumeralsAndColoursKeepToTheirTables) {
    EXPECT_EQ(Util::GetChineseNum(10), "零");
    EXPECT_EQ(Util::GetRomanNum(20), "XX");
    EXPECT_THROW(Util::GetChineseNum(-10), std::out_of_range);
    EXPECT_THROW(Util::GetRomanNum(0), std::out_of_range);
    EXPECT_THROW(Util::GetQualityColor(5), std::out_of_range);
    EXPECT_THAT(Util::RandomColor(), MatchesRegex("#[0-9A-F]{6}"));
}

TEST_F(UtilTest, AnEnumerationShowsItsDisplayNameOrItsOwn) {
    EXPECT_EQ(EnumUtil::GetName(FiveElement::All), "满");
    EXPECT_EQ(EnumUtil::GetShortName(StateType::Attack), "攻");
    // Two states share one short name, so it cannot serve to tell them apart.
    EXPECT_EQ(EnumUtil::GetShortName(StateType::Throns) + EnumUtil::GetShortName(StateType::CounterAttack), "反反");
    EXPECT_EQ(EnumUtil::GetShortName(HeroType::Mage), "");
    EXPECT_EQ(EnumUtil::GetName(Gender::Female), "Female");
    EXPECT_EQ(EnumUtil::GetName(static_cast<HeroType>(9)), "9");
}

TEST_F(UtilTest, TheFirstCharacterPlacesTheStrayOne) {
    // In base64 abc is YWJj. A random character goes in after the third place here and after the
    // first in the next two, and one more equals sign is added at the end.
    EXPECT_THAT(Util::Encode("abc"), MatchesRegex("YWJ[A-Z0-9]j="));
    EXPECT_THAT(Util::Encode("true"), MatchesRegex("d[A-Z0-9]HJ1ZQ==="));
    EXPECT_THAT(Util::Encode(R"({"a":1})"), MatchesRegex("e[A-Z0-9]yJhIjoxfQ==="));
    EXPECT_EQ(Util::Decode("W10Q=="), "[]");
    EXPECT_EQ(Util::Encode(""), "");
}

TEST_F(UtilTest, TextsOfEveryLengthAndFirstByteUnscramble) {
    for (int first = 0; first < 256; ++first) {
        // These lengths include texts with no, one and two padding signs, and the outer loop tries
        // each possible byte.
        for (std::size_t length = 1; length <= 10; ++length) {
            const std::string text(length, static_cast<char>(first));
            ASSERT_EQ(Util::Decode(Util::Encode(text)), text);
        }
    }
}

TEST_F(UtilTest, DamagedTextDoesNotUnscrambleAndPlainTextPasses) {
    for (const char* text : {"=", "==", "YW=", "YWJj=", "YW!Xj=", "YWJXjj="}) EXPECT_FALSE(Util::Decode(text)) << text;
    // Plain JSON is handed back unchanged, so an entry that was never scrambled can still be read.
    EXPECT_EQ(Util::Decode(R"({"a":1})"), R"({"a":1})");
}

}  // namespace
}  // namespace kelmora
