/*
 * Wraps numbers, reads them back and turns them into text and JSON. The wrappers hide the value in
 * memory under a key, and drawing that key must not disturb the game's own random rolls.
 */
#include <bit>

#include "game/foundation/Encrypt.h"
#include "support/engine/EngineFixture.h"

namespace kelmora {
namespace {

using EncryptTest = EngineFixture;

TEST_F(EncryptTest, WholeNumbersComeBackExactlyAndNeverLieInMemory) {
    for (const int value : {INT32_MIN, -1, 0, 42, INT32_MAX}) {
        const EncryptInt wrapped = value;
        EXPECT_EQ(wrapped.GetValue(), value);
        // The wrapper's bytes are read as two ints, and neither may equal the plain value.
        EXPECT_THAT((std::bit_cast<std::array<int, 2>>(wrapped)), testing::Not(testing::Contains(value)));
    }
    for (const std::int64_t value : {INT64_MIN, INT64_MAX}) EXPECT_EQ(EncryptLong(value).GetValue(), value);
}

TEST_F(EncryptTest, FloatsKeepThreeDecimalsWhateverTheKey) {
    for (int i = 0; i < 500; ++i) {
        for (const float value : {0.0f, 0.001f, -0.125f, 2.5f, 5999.999f, 1234567.0f}) {
            ASSERT_EQ(EncryptFloat(value).GetValue(), value);
        }
        // The fourth decimal is lost, and either neighbour may come out, so the test accepts both.
        ASSERT_THAT(EncryptFloat(0.1234f).ToString(), testing::AnyOf("0.123", "0.124"));
    }
}

TEST_F(EncryptTest, DrawingAKeyLeavesTheGamesRollsAlone) {
    engine.gameRandom.Script({0.5});
    EXPECT_EQ(fmt::format("{} {}", EncryptInt(7), EncryptFloat(12345.678f)), "7 12345.68");
    // The one scripted roll is still unused after two wrappers were made.
    EXPECT_EQ(engine.gameRandom.ScriptedLeft(), 1u);
}

TEST_F(EncryptTest, JsonHoldsTheNumberAsAText) {
    EXPECT_EQ(ToJson(std::vector<EncryptFloat>{0.125f, -0.0001f, NAN}), R"(["0.125","0","0"])");
    EXPECT_EQ(ToJson(EncryptLong(-3)), R"("-3")");
    EXPECT_EQ(FromJson<EncryptFloat>(ToJson(EncryptFloat(2.5e8f))).GetValue(), 2.5e8f);
    // Reading also takes a bare number, and null or an empty text becomes 0. Words, fractions,
    // objects and numbers too big for an int throw instead.
    EXPECT_THAT(FromJson<std::vector<EncryptInt>>(R"(["42",42,null,""])"), testing::ElementsAre(42, 42, 0, 0));
    for (const char* text : {R"("many")", R"("1.5")", R"("3000000000")", "{}"}) {
        EXPECT_THROW(FromJson<EncryptInt>(text), JsonError) << text;
    }
}

}  // namespace
}  // namespace kelmora
