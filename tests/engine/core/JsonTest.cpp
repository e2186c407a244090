/*
 * Pins down how texts and numbers are written as JSON and read back, which input is refused, and
 * how ISO 8601 times keep their offset. Refused JSON throws JsonError, while TryFromJson and
 * DateTime::Parse return an empty optional.
 */
#include <gmock/gmock.h>

#include "engine/core/DateTime.h"
#include "engine/core/JsonCodec.h"

namespace kelmora {
namespace {

using Texts = std::map<std::string, std::string>;

TEST(Json, EscapesTextsAndKeys) {
    // The length is given because the text ends in a zero byte, at which a plain literal would be
    // cut: three bytes for the first character and four more.
    const Texts texts = {{"a\"b", std::string("玄\\\n\x01\0", 7)}, {"empty", ""}};
    EXPECT_EQ(ToJson(texts), R"({"a\"b":"玄\\\n\u0001\u0000","empty":""})");
    EXPECT_EQ(FromJson<Texts>(ToJson(texts)), texts);
}

TEST(Json, AnAbsentTextIsNullUnlessAnOptionalSaysOtherwise) {
    // In a list an empty string is written as null, unlike the map's value above. An optional can
    // tell the two apart, so there it stays "".
    EXPECT_EQ(ToJson(std::array<std::string, 2>{"a", ""}), R"(["a",null])");
    EXPECT_EQ(ToJson(std::vector<std::optional<std::string>>{"", std::nullopt}), R"(["",null])");
    EXPECT_THAT(FromJson<std::vector<std::string>>(R"([null,"a"])"), testing::ElementsAre("", "a"));
}

TEST(Json, WhateverIsWrittenCanBeReadBack) {
    const std::string name = "玄枢";
    // Each character takes three bytes. The cut after five leaves two bytes of the second one,
    // which become a single U+FFFD, and the cut at two leaves one byte of the first.
    EXPECT_EQ(FromJson<std::string>(ToJson(name.substr(0, 5))), "玄\uFFFD");
    EXPECT_EQ(FromJson<std::string>(ToJson(name.substr(2))), "\uFFFD枢");
    // JSON has no form for NaN or infinity, so both become 0.
    EXPECT_EQ(ToJson(std::vector{NAN, INFINITY, 0.1f}), "[0,0,0.1]");

    using Limits = std::numeric_limits<std::int64_t>;
    // A double holds whole numbers exactly only up to 2^53, so these would change if they passed
    // through one.
    const std::vector extremes = {Limits::min(), Limits::max()};
    EXPECT_EQ(FromJson<std::vector<std::int64_t>>(ToJson(extremes)), extremes);
}

TEST(Json, ANumberMustFitItsType) {
    // A whole number counts even when written as 2.0 or in quotes.
    EXPECT_THAT(FromJson<std::vector<int>>(R"([-1,2.0,"3"])"), testing::ElementsAre(-1, 2, 3));
    for (const char* text : {"2147483648", "1.5", "1e300", R"("3x")", R"("nan")", "true", "[]"}) {
        EXPECT_THROW(FromJson<int>(text), JsonError) << text;
    }
    EXPECT_THAT(FromJson<std::vector<float>>("[-0.25,1.5e+07,12E-1,0]"), testing::ElementsAre(-0.25f, 1.5e7f, 1.2f, 0));
    // The first is above the largest float, about 3.4e38. The exponent of the second is nine above
    // the smallest int, so adding the places after its point to it would overflow.
    for (const char* text : {"1e39", "0.00000000000000000001e-2147483639"}) {
        EXPECT_THROW(FromJson<float>(text), JsonError) << text;
    }
}

TEST(Json, RefusesMalformedAndVeryDeepText) {
    // A parser that recursed without a limit would run out of stack here instead of throwing.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    for (const std::string& text :
         std::vector<std::string>{"", " ", "{", "[1,]", "1 2", "\"\xE7\x8E", "\"\xFF\"", deep}) {
        EXPECT_THROW(JsonDocument{text}, JsonError) << text.substr(0, 10);
    }
    EXPECT_EQ(TryFromJson<int>("{"), std::nullopt);
}

TEST(DateTime, ReadsIso8601AndKeepsItsOffset) {
    // The first two are the same moment, 12:00 UTC, at different offsets. The fraction of a second
    // is dropped when written, and a time without an offset is read as UTC.
    const struct {
        const char* text;
        std::int64_t unixSeconds;
        const char* written;
    } cases[] = {
        {"2026-01-01T20:00:00+08:00", 1'767'268'800, "2026-01-01T20:00:00+08:00"},
        {"2026-01-01T08:30:00.1234567-03:30", 1'767'268'800, "2026-01-01T08:30:00-03:30"},
        {"2024-02-29T00:00:00Z", 1'709'164'800, "2024-02-29T00:00:00+00:00"},
        {"0001-01-01T00:00:00", -62'135'596'800, "0001-01-01T00:00:00+00:00"},
    };
    for (const auto& expected : cases) {
        const DateTime moment = DateTime::Parse(expected.text).value();
        EXPECT_EQ(moment.unixSeconds, expected.unixSeconds) << expected.text;
        EXPECT_EQ(moment.ToString(), expected.written);
    }
    for (const char* text : {"", "2026-01-01", "2026-02-30T00:00:00", "2026-01-01T24:00:00", "2026-01-01T00:00:00+8"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

}  // namespace
}  // namespace kelmora
