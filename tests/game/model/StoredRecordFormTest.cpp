// The stored and sent forms of skills, states, talents and the team records, letter for letter: saves already on
// players' devices and the server's replies are written in them.
#include "game/model/HeroInfo.h"
#include "game/model/UserBattleArray.h"
#include "support/engine/EngineFixture.h"

namespace kelmora {
namespace {

using StoredRecordFormTest = EngineFixture;

// A slowing debuff that stacks twice, lasts the battle and takes hold half of the time: 0.05 × 2 × 0.5 × 20 × 1000.
constexpr std::string_view kState =
    R"({"id":"State_BBBBBBBBBB","name":null,"desc":null,"icon":"Icons/Common/Talent","quality":0,"addFlag":true,)"
    R"("lockFlag":false,"power":1000,"addition":100,"star":"0","cover":null,"removable":true,"scopeUnit":0,)"
    R"("singleType":0,"fiveElement":2,"scopeTarget":1,"value":"0.05","randomNum":1,"type":3,"scopeAttr":1,)"
    R"("probability":"0.5","maxAddTimes":2,"addTimes":1,"sustainRound":15,"currentRound":0,"isBuff":false,)"
    R"("surplusValue":0,"clearable":true})";

TEST_F(StoredRecordFormTest, ASkillWithItsStatesIsWrittenAsItIsRead) {
    // Power: 5/10 + 0.1/10 + (4 - 2)/100 + 0.1 for one target + 100 × 1/500, and the state's 0.5 + 2/100 + 15/100.
    const std::string json = fmt::format(
        R"({{"id":"Skill_AAAAAAAAAA","name":"青锋剑气","desc":null,"icon":"Icons/Common/Skill","quality":4,)"
        R"("addFlag":false,"lockFlag":false,"power":1500,"addition":100,"star":"1","cover":"Icons/Skill/3",)"
        R"("removable":false,"scopeUnit":1,"singleType":0,"fiveElement":2,"scopeTarget":1,"value":"5",)"
        R"("randomNum":1,"type":0,"cooldown":2,"times":0,"ignoreDefense":"0.1","states":[{}],"assetId":"0",)"
        R"("color":"#FFF"}})",
        kState);
    const auto skill = FromJson<Skill>(json);
    // The state's power must be right for the skill's to be: the skill's own terms come to 0.83
    // and the state's to 0.67, together 1.5, which is written as 1500.
    EXPECT_EQ(skill.states.at(0)->Power(), 1000);
    EXPECT_EQ(ToJson(skill), json);
    // A stored power is not believed but worked out again: with 7 in its place the skill is still
    // written with 1500. The first "1500" in the text is the skill's own power, and the
    // replacement is made in a copy because json is what the result is compared with.
    EXPECT_EQ(ToJson(FromJson<Skill>(std::string(json).replace(json.find("1500"), 4, "7"))), json);
}

TEST_F(StoredRecordFormTest, ATalentCarriesTheTagOfItsKind) {
    const std::string json =
        R"({"$type":"Invincible, Kelmora","id":"Invincible_CCCCCCCCCC","name":"天罡霸体","desc":null,)"
        R"("icon":"Icons/Common/Talent","quality":4,"addFlag":false,"lockFlag":false,"power":1500,"addition":100,)"
        R"("star":"0","cover":"Icons/Skill/0","removable":false,"emitType":0,"health":1,"round":2,"attack":"0.3",)"
        R"("useFlag":false})";
    using Talents = std::vector<std::shared_ptr<Talent>>;
    // The list holds pointers to the base class, so the $type tag is what tells the reader which
    // talent to create. It has to be written again as the first member, or the next read could not
    // choose.
    const auto talents = FromJson<Talents>("[" + json + "]");
    EXPECT_TRUE(talents.at(0)->IsExactly<Invincible>());
    EXPECT_EQ(ToJson(talents), "[" + json + "]");

    // The talent has a tag but the state within it has none, just as in a skill's list of states.
    const std::string addState = fmt::format(
        R"({{"$type":"AddStateTalent, Kelmora","id":"AddStateTalent_DDDDDDDDDD","name":"龙吟诀","desc":null,)"
        R"("icon":"Icons/Common/Talent","quality":2,"addFlag":false,"lockFlag":false,"power":1000,"addition":100,)"
        R"("star":"0","cover":"Icons/Skill/25","removable":true,"emitType":6,"state":{}}})",
        kState);
    EXPECT_EQ(ToJson(FromJson<Talents>("[" + addState + "]")), "[" + addState + "]");
}

TEST_F(StoredRecordFormTest, APublishedTeamTravelsWithItsNumbersAsTexts) {
    // The power is too large for 32 bits. battleArray and addition are JSON texts kept inside
    // strings, so the addition "null" is a string of four letters, unlike the bare null of
    // addAttr, and has to come back quoted.
    const std::string sent =
        R"({"id":"UserBattleArray_EEEEEEEEEE","userId":12,"username":"u12","nickName":"云逸","avatar":null,)"
        R"("power":"123456789012","integral":"1000","level":"1","battleArray":"[null,null,null,null,null]",)"
        R"("addition":"null","addAttr":null,"heroList":[null,null,null,null,null],"state":1,)"
        R"("endTime":null,"area":3})";
    EXPECT_EQ(ToJson(FromJson<UserBattleArray>(sent)), sent);
    // A null number is not the same as a missing one: a null integral reads as 0, while a record
    // without the member keeps its default of 1000. An empty level reads as 1, not as 0.
    const auto cleared = FromJson<UserBattleArray>(R"({"power":null,"integral":null,"level":""})");
    EXPECT_EQ(std::tuple(cleared.power.GetValue(), cleared.integral.GetValue(), cleared.level.GetValue()),
              std::tuple(0, 0, 1));

    const auto item = FromJson<RecordItem>(
        R"({"battleNo":"K3J9Q0ZL2M7A","sourceUserId":12,"sourceNickName":"云逸","sourceChangeIntegral":25,)"
        R"("targetUserId":"30","targetNickName":"若雪","targetChangeIntegral":-25,"unknown":[1]})");
    // The reply had no id, so one was made up; its random part is taken from the item, while the
    // prefix is spelled out and thereby checked. The quoted 30 is written bare and the unknown
    // member is gone.
    EXPECT_EQ(ToJson(item), R"({"id":"RecordItem_)" + item.id.substr(item.id.find('_') + 1) +
                                R"(","battleNo":"K3J9Q0ZL2M7A","sourceUserId":12,"sourceNickName":"云逸",)"
                                R"("sourceChangeIntegral":25,"targetUserId":30,"targetNickName":"若雪",)"
                                R"("targetChangeIntegral":-25,"createTime":null})");

    // The reverse of the record above: a bare 20 is accepted, but times is written quoted.
    const auto award = FromJson<TimesAward>(R"({"id":"T","times":20,"jadeNum":"500","receiveFlag":true})");
    EXPECT_EQ(ToJson(award), R"({"id":"T","times":"20","jadeNum":"500","receiveFlag":true})");
}

}  // namespace
}  // namespace kelmora
