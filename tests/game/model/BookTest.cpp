// The power and the texts of skills, states and talents, each read from its stored form.
#include "game/model/HeroInfo.h"
#include "game/model/SkillAsset.h"
#include "game/model/StateUtil.h"
#include "support/engine/EngineFixture.h"

namespace kelmora {
namespace {

using BookTest = EngineFixture;

// Spells the green of these texts as brackets, to keep the tables readable.
std::string Green(std::string_view pattern) {
    // A pattern cannot contain square brackets as plain characters, since both are replaced. Other
    // colours are written out as full tags.
    std::string text;
    for (char c : pattern) text += c == '[' ? "<color=#00A400>" : c == ']' ? "</color>" : std::string(1, c);
    return text;
}

// Pairs a stored JSON text with the text expected from it. In the JSON, kinds are plain numbers
// and fractions are quoted. A row that leaves power out expects 0 where the test checks the power.
struct Case {
    std::string_view json;
    std::string_view text;
    int power = 0;
};

// Fields missing from the JSON keep their defaults: the first two rows have no type and read as
// attacks. The five stars of the second row appear as a flat 500 on top of the 250%. Percentages
// show a decimal when there is one, as in 12.5%, and none for 500%.
TEST_F(BookTest, Skills) {
    const Case cases[] = {
        {R"({"scopeUnit":1,"singleType":5,"scopeTarget":1,"value":"5","cooldown":2})",
         "对敌方单体目标造成攻击力[500%]的伤害。技能冷却2回合", 620},
        {R"({"scopeUnit":4,"randomNum":3,"scopeTarget":1,"value":"2.5","star":"5","ignoreDefense":"0.125","cooldown":4})",
         "对敌方随机3个目标造成攻击力[250%+500额外]的伤害，忽略目标[12.5%]防御。技能冷却4回合", 1512},
        {R"({"type":1,"value":"1.255","cooldown":5})",
         "回复友方全体目标生命值，回复量为攻击力的[125.5%]。技能冷却5回合", 615},
    };
    for (const Case& row : cases) {
        const auto skill = FromJson<Skill>(row.json);
        EXPECT_EQ(skill.GetDesc(), Green(row.text));
        EXPECT_EQ(skill.Power(), row.power) << row.json;
    }
}

TEST_F(BookTest, TheReviveTextNamesOneAndAHalfTimesForTheFallenAndOnceForTheLivingAsTheBattleHeals) {
    const auto skill = FromJson<Skill>(R"({"type":2,"value":"2.005","cooldown":3})");
    // 2.005 * 1.5 = 3.0075, or 300.75%, which is rounded to 300.8%. The living get the plain
    // 2.005, shown as 200.5%.
    EXPECT_EQ(skill.GetDesc(),
              Green("复活友方死亡单位，并回复攻击力[300.8%]的生命，如果无死亡单位，则为友方生命值最低的单位回复攻击力"
                    "[200.5%]的生命值。技能冷却3回合"));
    EXPECT_EQ(skill.Power(), 710);
}

TEST_F(BookTest, ASkillShowsItsNameUpgradesAndRatingInItsSlotAndSharesItsStatesWithACopy) {
    auto skill = FromJson<Skill>(R"({"name":"裂空斩","scopeUnit":1,"value":"5","cooldown":2})");
    EXPECT_EQ(skill.GetExt() + skill.GetCategory() + skill.GetLevel(), "裂空斩武学（主动技能）");
    // The star changes after reading, so the level and rating texts have to be worked out when
    // they are asked for, not when the skill is loaded.
    skill.star = 1;
    EXPECT_EQ(skill.GetLevel() + skill.GetPowerVal(), "<color=green>+1</color>评分 <color=green>820</color>");

    skill.states.push_back(std::make_shared<State>());
    // The copy has its own list but the same State objects, so a write through it is seen in the
    // original.
    ShallowCopy(skill)->states[0]->addTimes = 3;
    EXPECT_EQ(skill.states[0]->addTimes, 3);
}

TEST_F(BookTest, ASkillJoinsItsFirstThreeStatesWithConnectorsAndCountsThemAll) {
    Skill skill;
    skill.value = 0.005f;
    // Puts a single State into the list four times. The first three entries follow a connector
    // each, and the fourth is appended without one.
    skill.states.assign(4, std::make_shared<State>());
    EXPECT_EQ(skill.GetDesc(), fmt::format("{0}；并且{1}；另外{1}；最后{1}{1}。技能冷却1回合",
                                           SkillUtil::BuildDesc(skill), State().GetDesc()));
    // The entry without a connector still counts: 530 for the skill and 520 for each of the four.
    EXPECT_EQ(skill.Power(), 530 + 4 * 520);
}

// The wording depends on more than the type. For plain attributes isBuff chooses raise in green or
// lower in red, and for type 32 it decides whether ailments or boons are cleared. A sustainRound
// of 15 reads as lasting to the end of the battle.
TEST_F(BookTest, StatesAsEffects) {
    const Case cases[] = {
        {R"({"type":1,"value":"0.2","sustainRound":2})", "提升友方全体目标[20%]攻击力，持续[2]回合", 4000},
        {R"({"type":3,"scopeUnit":2,"scopeTarget":1,"isBuff":false,"value":"0.25","probability":"0.5","maxAddTimes":3,
             "sustainRound":15})",
         "[50%]概率降低敌方优先前排所有目标<color=red>25%</color>速度，最多叠加[3]层，持续到战斗结束", 3750},
        {R"({"type":27,"scopeUnit":1,"singleType":5,"value":"0.25"})",
         "给自身附加一个吸收伤害的护盾，能够吸收攻击力[25%]的伤害，持续[1]回合", 1000},
        {R"({"type":26})", "给友方全体目标添加一个回复生命的状态，每回合回复攻击力[0%]的生命，持续[1]回合"},
        {R"({"type":28,"scopeTarget":1})",
         "[100%]概率对敌方全体目标附加流失状态，每回合造成攻击力[0%]的伤害，持续[1]回合"},
        {R"({"type":29,"scopeTarget":1})", "[100%]概率对敌方全体目标附加眩晕状态，持续[1]回合"},
        {R"({"type":32})", "[100%]概率清除友方全体目标身上所有异常状态，持续[1]回合"},
        {R"({"type":32,"isBuff":false,"scopeTarget":1})", "[100%]概率清除敌方全体目标身上所有增益状态，持续[1]回合"},
    };
    for (const Case& row : cases) {
        const auto state = FromJson<State>(row.json);
        EXPECT_EQ(state.GetDesc(), Green(row.text));
        EXPECT_EQ(state.Power(), row.power) << row.json;
    }
}

// currentRound counts from zero, so 2 is shown as the third round, and the round is left out when
// sustainRound is 15. Types 26 to 28 show the amount in surplusValue, while type 2 shows its value
// as a percentage.
TEST_F(BookTest, StatesInBattle) {
    const Case cases[] = {
        {R"({"type":27,"surplusValue":350,"sustainRound":3,"currentRound":2})",
         "护盾：剩余吸收量[350]，持续3回合，当前第3回合"},
        {R"({"type":26,"surplusValue":80,"sustainRound":15})", "回复生命：每回合回复[80]生命，持续到战斗结束"},
        {R"({"type":28,"surplusValue":240,"sustainRound":15})",
         "流失：每回合流失<color=red>240</color>生命，持续到战斗结束"},
        {R"({"type":2,"value":"0.1","isBuff":false})", "防御降低<color=red>10%</color>，持续1回合，当前第1回合"},
        {R"({"type":30})", "封印，持续1回合，当前第1回合"},
    };
    for (const Case& row : cases) EXPECT_EQ(StateUtil::BuildExistDesc(FromJson<State>(row.json)), Green(row.text));
}

// The $type entry selects the class to create, and GetDesc called through the Talent pointer gives
// that class's text. The two rounds in the Invincible text come from no field of its JSON. The
// state in the first row rates 4000 at one round, the same as the two-round state of that type and
// value in StatesAsEffects.
TEST_F(BookTest, Talents) {
    const Case cases[] = {
        {R"({"$type":"AddStateTalent, Kelmora","emitType":5,"state":{"type":1,"value":"0.2"}})",
         "格挡时触发，提升友方全体目标[20%]攻击力，持续[1]回合", 4000},
        {R"({"$type":"NormalAttackTalent, Kelmora","scope":{"scopeUnit":1,"scopeTarget":1,"value":"1.6"}})",
         "普通攻击变成攻击敌方攻击力最高目标，造成攻击力[160%]的伤害", 1700},
        {R"({"$type":"NormalAttackTalent, Kelmora","type":1,"scope":{"value":"0.75"}})",
         "普通攻击变成给友方全体目标回复生命值，回复量为攻击力[75%]", 1250},
        {R"({"$type":"LockHealth, Kelmora","healthRatio":"0.3"})", "每次受到的直接伤害不会超过自身生命值的[30%]", 1500},
        {R"({"$type":"Invincible, Kelmora","attack":"0.3"})",
         "受到致命伤害时，将保留一滴血并免疫所有伤害（无法受到治疗），并且提高攻击力[30%]，持续[2]"
         "回合，战斗内只生效一次",
         1500},
        {R"({"$type":"Rage, Kelmora","healthRatio":"0.3","criticalStrike":"0.25","criticalDamage":"0.35"})",
         "生命值低于[30%]时，提高暴击[25%]和暴击伤害[35%]", 1200},
        {R"({"$type":"Revive, Kelmora","healthRatio":"0.5"})", "死亡后立即复活，并回复[50%]生命，战斗内只生效一次",
         1200},
        {R"({"$type":"ShareDamage, Kelmora","damageRatio":"0.3","reductionRatio":"0.2"})",
         "分摊友方全体目标受到伤害的[30%]，并减少此次伤害[20%]，生命值大于[20%]时触发", 1100},
    };
    for (const Case& row : cases) {
        const auto talent = FromJson<std::shared_ptr<Talent>>(row.json);
        EXPECT_EQ(talent->GetDesc(), Green(row.text));
        EXPECT_EQ(talent->GetPowerVal(), fmt::format("评分 <color=green>{}</color>", row.power));
    }
}

TEST_F(BookTest, TheCatalogueHasDistinctEntriesAndAFallback) {
    std::set<std::string> ids;
    std::set<std::string> names;
    for (const SkillAsset& asset : SkillAssetUtil::GetSkillAssets()) {
        // insert reports false for a value that is already there, so a repeated id or name fails.
        // After a repeated id, && skips the insertion of the name.
        EXPECT_TRUE(ids.insert(asset.id).second && names.insert(asset.name).second) << asset.id;
        EXPECT_GE(asset.hitTimes, 1);
    }
    EXPECT_GE(names.size(), 24u);
    EXPECT_NE(SkillAssetUtil::Get("11").assetTemplatePath, "");  // the breakthrough's lightning
    EXPECT_EQ(SkillAssetUtil::Get("unknown").assetTemplatePath, "");
}

}  // namespace
}  // namespace kelmora
