/*
 * Checks how a team record is read and written, and how ParseFormation turns its two text fields,
 * battleArray and addition, into heroList and addAttr. The two texts are not equally strict: a bad
 * formation refuses the whole record, while a bad addition just counts as zero.
 */
#include <gmock/gmock.h>

#include "game/model/UserBattleArray.h"

namespace kelmora {
namespace {

// Without an engine, as on the server's thread.

TEST(UserBattleArrayTest, ReadsNumbersQuotedOrBareAndWritesThemQuoted) {
    // 5000000000 does not fit 32 bits, a level of 999 is held to 240, and the absent integral
    // keeps its default of 1000.
    const auto record = FromJson<UserBattleArray>(R"({"id":"A","userId":7,"power":5000000000,"level":"999"})");
    EXPECT_THAT(ToJson(record),
                testing::StartsWith(R"({"id":"A","userId":7,"username":null,"nickName":null,"avatar":null,)"
                                    R"("power":"5000000000","integral":"1000","level":"240","battleArray":null,)"
                                    R"("addition":null,"addAttr":null,"heroList":[null,null,null,null,null],)"));
}

TEST(UserBattleArrayTest, AFormationOfAnyLengthFillsFiveSlots) {
    UserBattleArray record;
    record.battleArray = R"([null,{"name":"云逸","skills":[{"scopeUnit":4}]}])";
    // Level 2 gives an attack of 200, a hundred for each level. Null, empty or broken text still
    // fills addAttr, with zeros.
    for (auto [levels, attack] : {std::pair{R"({"attack":"2"})", 200}, {"null", 0}, {"", 0}, {"[", 0}}) {
        record.addition = levels;
        ASSERT_TRUE(record.ParseFormation());
        EXPECT_EQ(record.heroList[1]->name, "云逸");
        EXPECT_EQ(record.addAttr.value().attack, attack) << levels;
    }
}

TEST(UserBattleArrayTest, AFormationOfEmptySlotsReadsAsATeamOfNobody) {
    for (const char* text : {"[null,null,null,null,null]", "[null,null]", "[]"}) {
        UserBattleArray record;
        record.battleArray = text;
        record.addition = "null";
        ASSERT_TRUE(record.ParseFormation()) << text;
        EXPECT_EQ(record.heroList, HeroTeam()) << text;
        EXPECT_TRUE(record.addAttr);
    }
}

TEST(UserBattleArrayTest, AFormationThatCannotBeReadIsRefused) {
    // Unlike "[]", neither an empty text nor null is a team. The last text is sound JSON, but its
    // tag names a class that is not a talent.
    for (const char* text : {"", "null", "[{]", "7", "{}", R"([{"talents":[{"$type":"HeroInfo, Kelmora"}]}])"}) {
        UserBattleArray record;
        record.battleArray = text;
        EXPECT_FALSE(record.ParseFormation()) << text;
        EXPECT_FALSE(record.addAttr);
    }
}

TEST(UserBattleArrayTest, AnUnreadableLookIsTheDefaultOne) {
    for (const char* text : {"", "null", "{", R"({"gender":[]})"}) EXPECT_EQ(Avatar::Parse(text), Avatar()) << text;
}

}  // namespace
}  // namespace kelmora
