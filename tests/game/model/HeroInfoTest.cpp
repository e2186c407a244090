/*
 * Checks how a hero's attributes and power are put together, how experience and levels move, and
 * what a hero looks like once stored. Most tests set fields on a hero of their own that is in
 * neither the roster nor the formation, then read the computed attributes back. The save tests go
 * through the player's roster instead, with a relaunch between the change and the check. Expected
 * values are written out as numbers or sums, so a change to the growth, star or bonus rules shows
 * up here first.
 */
#include "game/model/BattleArrayAddition.h"
#include "game/model/HeroInfo.h"
#include "support/game/LateGame.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

using testing::HasSubstr;

// The sign of the value picks the direction and only its size is stored: -0.1 becomes a value of
// 0.1 with isBuff false. Zero counts as no buff.
std::shared_ptr<State> Buff(StateType type, float value, int stacks = 1) {
    auto state = std::make_shared<State>(type);
    state->value = std::abs(value);
    state->isBuff = value > 0;
    state->addTimes = stacks;
    return state;
}

// Fills the slots from the front, one fresh hero for each element, and leaves later slots as
// HeroTeam creates them. Apart from the element the heroes keep their defaults, so whatever
// attributes a team brings come from its elements.
HeroTeam TeamOf(std::vector<FiveElement> elements) {
    HeroTeam team;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        team[i] = std::make_shared<HeroInfo>();
        team[i]->fiveElement = elements[i];
    }
    return team;
}

class HeroInfoTest : public PlayerFixture {
protected:
    // Puts the piece in slot 0 whatever its kind, replacing the one worn before. The hero owns it,
    // so the returned reference lasts only until that slot changes.
    Equipment& Wear(Attr attr, int star = 0, FiveElement element = FiveElement::Mu) {
        auto piece = std::make_shared<Equipment>();
        piece->attr = attr;
        piece->star = star;
        piece->fiveElement = element;
        hero.equipments[0] = piece;
        return *piece;
    }

    HeroInfo hero;
};

TEST_F(HeroInfoTest, GrowsByItsInitialValuesWithALeapAfterEachBottleneck) {
    hero.initAttr = {.health = 2000, .hit = 0.1f};
    // A bottleneck lies at every thirtieth level, and crossing the n-th adds n extra steps. Level
    // 31 gives 31 + 1 = 32 and level 61 gives 61 + 1 + 2 = 64. Level 240 has crossed seven: 240 +
    // 28 = 268. The hit rate is no base attribute and stays as it began.
    for (auto [level, times] : {std::pair{1, 1}, {30, 30}, {31, 32}, {60, 61}, {61, 64}, {240, 268}}) {
        hero.level = level;
        EXPECT_EQ(hero.GetCurrentAttr().health, 2000 * times) << level;
        EXPECT_EQ(hero.GetCurrentAttr().hit, 0.1f);
    }
}

TEST_F(HeroInfoTest, StarsScaleTheBaseAndUnlockTheClassBonuses) {
    hero.initAttr = {.health = 2000, .attack = 150};
    hero.star = 2;
    // Two stars scale by 1.25, and fractions are cut off: 150 * 1.25 = 187.5 becomes 187.
    // Comparing the JSON covers the fields not listed too, so a bonus unlocked too early would
    // fail here.
    EXPECT_EQ(ToJson(hero.GetAttr()), ToJson(Attr{.health = 2500, .attack = 187}));
    hero.star = 3;
    EXPECT_EQ(ToJson(hero.GetAttr()), ToJson(Attr{.health = 2900, .attack = 217, .resistCriticalStrike = 0.2f}));
    hero.star = 9;
    // Nine stars scale by 3.7. The bonus unlocked at three stars stays at 0.2 beside the later
    // ones; it does not grow with the stars.
    EXPECT_EQ(ToJson(hero.GetAttr()), ToJson(Attr{.health = 7400,
                                                  .attack = 555,
                                                  .block = 0.3f,
                                                  .throns = 0.3f,
                                                  .resistCriticalStrike = 0.2f,
                                                  .damageReduction = 0.2f}));
}

TEST_F(HeroInfoTest, StatesScaleBaseAttributesAndAddToTheOthers) {
    hero.initAttr = {.attack = 1000};
    const auto under = [this](StateList states) { return hero.GetPanelAttr({}, {}, states); };
    // Stacks multiply the value before it is applied: 1000 * (1 + 2 * 0.2) = 1400.
    EXPECT_EQ(under({Buff(StateType::Attack, 0.2f, 2)}).attack, 1400);
    EXPECT_EQ(under({Buff(StateType::Attack, -0.1f)}).attack, 900);
    // Values of one type are summed first and applied once: 1000 * (1 + 0.5 - 0.25) = 1250.
    // Applying them one after another would give 1125.
    EXPECT_EQ(under({Buff(StateType::Attack, 0.5f), Buff(StateType::Attack, -0.25f)}).attack, 1250);
    EXPECT_EQ(under({Buff(StateType::Leech, 0.1f)}).leech, 0.1f);
    // Shield and ResistantAbnormal have no part in the panel's power, which stays at that of the
    // plain attack.
    EXPECT_EQ(under({Buff(StateType::Shield, 0.5f), Buff(StateType::ResistantAbnormal, 0.5f)}).Power(), 1000);
}

TEST_F(HeroInfoTest, GearOfASuitedElementGivesMoreOfItsBaseAttributesOnly) {
    Wear({.attack = 100, .hit = 0.02f}, 20, FiveElement::Mu);
    // The piece stays Mu while the hero's element changes. Twenty stars alone raise 100 to 110,
    // which is what a Jin hero gets; a Mu hero gets 126, and a hero of All is suited to the piece
    // as well. The hit rate of 0.02 is raised by neither stars nor element.
    for (auto [element, attack] : {std::pair{FiveElement::Mu, 126}, {FiveElement::Jin, 110}, {FiveElement::All, 126}}) {
        hero.fiveElement = element;
        EXPECT_EQ(hero.GetPanelAttr().attack, attack);
        EXPECT_EQ(hero.GetPanelAttr().hit, 0.02f);
    }
}

TEST_F(HeroInfoTest, StatesScaleElixirsButNeitherTheFlatBonusNorGear) {
    hero.initAttr = {.attack = 100};
    hero.level = 10;
    hero.star = 2;
    // The last number is the elixir's level. The attack elixir of level 1 is worth 150, and the
    // Resist one of level 4 gives 0.02 of damage reduction.
    hero.elixirUses = {{ElixirType::Attack, StateType::Attack, 1}, {ElixirType::Resist, StateType::DamageReduction, 4}};
    hero.talentStates = {Buff(StateType::Attack, 0.5f)};
    Wear({.attack = 30});

    const HeroTeam team = TeamOf({FiveElement::Jin, FiveElement::Jin, FiveElement::Jin});
    const Attr attr = hero.GetPanelAttr({.attack = 7, .hit = 0.002f}, team);
    // The base is 100 * 10 levels * 1.25 for two stars = 1250. The elixir's 150 joins it before
    // the state's 1.5 applies, while the flat 7 and the gear's 30 come after: 2100 + 37 = 2137.
    EXPECT_EQ(attr.attack, (1250 + 150) * 1.5 + 7 + 30);
    // Three Jin heroes give 0.1, added to the flat 0.002. The team passed in counts although this
    // hero is not in it.
    EXPECT_EQ(attr.hit, 0.102f);
    EXPECT_EQ(attr.damageReduction, 0.02f);
}

TEST_F(HeroInfoTest, TalentStatesCountByTheirOwnPowerInAnItemAndThroughAttributesInAFighter) {
    hero.initAttr = {.attack = 1000};
    hero.talentStates = {Buff(StateType::Attack, 0.25f)};
    hero.talents = {std::make_shared<Talent>()};
    Wear({.defense = 30});
    // As an item the hero is worth his unscaled attributes, 1000 + 30, plus 1000 for the talent
    // and 5000 for the state itself.
    EXPECT_EQ(hero.Power(), 1030 + 1000 + 5000);
    // In a fighter the state works through the attack, 1000 * 1.25 = 1250, and its own 5000 is
    // left out, so that it is not counted twice. The talent's 1000 remains.
    EXPECT_EQ(hero.GetPower({.speed = 5}, {}), 1250 + 30 + 5 + 1000);
}

TEST_F(HeroInfoTest, ThePlayersHeroHasTheSectArtsAndOnlyInTheFormationItsBonus) {
    const HeroTeam team = TeamOf({FiveElement::Huo, FiveElement::Huo, FiveElement::Huo});
    for (int i = 0; i < 3; ++i) Roster().Add(team[i]);
    Roster().SetBattleArray(team);
    // Planted after the formation is set and picked up by GetPower without a relaunch. One level
    // of the attack art is worth 100 power.
    PlantText("attrLevel", R"({"attack":"1"})");
    // The 200 is the bonus of three Huo heroes. The fixture's hero stands outside the formation
    // and gets the arts alone.
    EXPECT_EQ(team[0]->GetPower(), 100 + 200);
    EXPECT_EQ(hero.GetPower(), 100);
}

TEST_F(HeroInfoTest, ExperienceRollsOverLevelsAndStopsAtABottleneck) {
    constexpr int kMost = std::numeric_limits<int>::max();
    // Level n costs 50 * n in the first realm. From level 1, 5000 pays for the thirteen levels up
    // to 14, 50 * 91 = 4550, and leaves 450. A gain of 30000 reaches the bottleneck at 30, where
    // experience stops at that level's full 1500 and the rest is lost. The largest int on top of 5
    // must not overflow, and a loss stops at zero without taking a level.
    const struct {
        int level, exp, gain, endLevel, endExp;
    } cases[] = {{1, 0, 49, 1, 49},           {1, 49, 1, 2, 0},  {1, 0, 5000, 14, 450}, {1, 0, 30000, 30, 1500},
                 {239, 5, kMost, 240, 96000}, {5, 10, -99, 5, 0}};
    for (const auto& row : cases) {
        hero.level = row.level;
        hero.exp = row.exp;
        hero.AddExp(row.gain);
        EXPECT_EQ(std::pair(hero.level.GetValue(), hero.exp.GetValue()), std::pair(row.endLevel, row.endExp));
    }
}

TEST_F(HeroInfoTest, LevelChangesAreSaved) {
    // Lets the frame of the set-up pass first, so that a save still pending from it cannot stand
    // in for the one that AddExp has to cause.
    Step();
    Leader()->AddExp(30000);
    Relaunch();
    EXPECT_EQ(Leader()->level, 30);
    // Crosses the bottleneck at 30 and uses up the 1500 experience held there.
    Leader()->Advance();
    Relaunch();
    EXPECT_EQ(Leader()->level, 31);
    EXPECT_EQ(Leader()->exp, 0);
}

TEST_F(HeroInfoTest, ElixirCapsOpenRealmByRealm) {
    // Grades run from 0 to 4 across each row, and grade 0 is never allowed. A grade opens with a
    // cap of 10 and rises to 20 in a later realm: grade 1 allows 10 up to level 30 and 20 from 31,
    // where grade 2 opens. The pairs 30 and 31, 150 and 151 sit on either side of a bottleneck.
    const std::pair<int, std::array<int, 5>> cases[] = {{30, {0, 10, 0, 0, 0}},     {31, {0, 20, 10, 0, 0}},
                                                        {61, {0, 20, 10, 10, 0}},   {150, {0, 20, 20, 10, 10}},
                                                        {151, {0, 20, 20, 20, 10}}, {211, {0, 20, 20, 20, 20}}};
    for (const auto& [level, caps] : cases) {
        hero.level = level;
        for (int grade = 0; grade <= 4; ++grade) EXPECT_EQ(hero.CanUseElixirNum(grade), caps[grade]) << level;
    }
}

TEST_F(HeroInfoTest, TextsShowTheStarOnlyAboveZero) {
    hero.name = "云逸";
    EXPECT_EQ(hero.GetLevel(), "1级");
    EXPECT_EQ(hero.GetInfo(), "<color=green></color>");
    EXPECT_EQ(hero.GetHeroName(), "<color=#39BEFF>云逸</color>");
    hero.star = 2;
    EXPECT_EQ(hero.GetInfo(), "<color=green>+2</color>");
    // The star passed in is shown in place of the hero's own 2.
    EXPECT_EQ(hero.GetHeroName(3), "<color=#39BEFF>云逸+3</color>");
}

TEST_F(HeroInfoTest, StoredFormTagsOnlyTheTalents) {
    hero.talents = {std::make_shared<Rage>()};
    hero.elixirUses = {{ElixirType::Speed, StateType::Speed, 2}};
    const std::string json = ToJson(hero);
    // Aptitude, level and experience are stored as strings, the enums as plain numbers. Saves on
    // disk have this form, so a changed name, order or quoting breaks more than this test.
    EXPECT_THAT(json, HasSubstr(R"("gender":0,"type":0,"fiveElement":0,"aptitude":"1","level":"1","exp":"0",)"));
    EXPECT_THAT(json, HasSubstr(R"("skills":[],"talentStates":[],"talents":[{"$type":"Rage, Kelmora","id":"Rage_)"));
    EXPECT_THAT(json,
                testing::EndsWith(
                    R"("equipments":[null,null,null,null],"elixirUses":[{"type":4,"stateType":3,"level":2}],)"
                    R"("avatar":{"gender":0,"heroName":null,"face":"Face/Male/0","hair":"0","clothes":"MaleClothes0",)"
                    R"("skinColor":"#FFF","hairColor":"#FFF","clothesColor":null,"pantsColor":null,"ext":[]},)"
                    R"("advanceFailTimes":0})"));
}

TEST_F(HeroInfoTest, ALateGameSaveComesBackUnchanged) {
    LateGame::Fill(*player);
    // Reads roster and bag anew at each call, so the second call sees what the relaunch loaded.
    const auto snapshot = [this] { return ToJson(Roster().list) + ToJson(Bag().list); };
    const std::string before = snapshot();
    Relaunch();
    // Compared as a bool, so a failure does not print both long texts.
    EXPECT_TRUE(snapshot() == before);
}

TEST_F(HeroInfoTest, ADamagedRecordIsHeldInRangeAndStaysUsable) {
    // Each field is out of range in its own way: too large, negative, null, or a list with one
    // entry too many. Reading must neither throw nor give up the hero.
    hero = FromJson<HeroInfo>(R"({
        "quality":9, "type":77, "fiveElement":-1, "level":"99999", "exp":"-5", "star":"2000000000", "addFlag":true,
        "initAttr":{"attack":"3e38"}, "equipments":[null,null,null,null,{"level":1}], "talentStates":[null],
        "elixirUses":[{"type":1,"stateType":33,"level":-8}],
        "skills":[{"type":9,"addition":2000000000,"star":"2000000000","cooldown":-2147483648,"randomNum":-1}],
        "talents":[{"$type":"AddStateTalent, Kelmora","state":null},{"$type":"Revive, Kelmora","healthRatio":"50"}],
        "avatar":{"gender":1,"face":"../../secret","hair":"6"}})");
    EXPECT_EQ(hero.quality, 4);
    EXPECT_EQ(hero.level, 240);
    EXPECT_EQ(hero.exp, 0);
    EXPECT_EQ(hero.star, 9);
    EXPECT_FALSE(hero.addFlag);
    EXPECT_EQ(hero.skills[0]->randomNum, 1);
    EXPECT_GT(hero.skills[0]->GetAddition(), 0);
    EXPECT_EQ(hero.GetTalent<Revive>()->healthRatio, 1);
    // A face that is not accepted costs the whole avatar, which falls back to the default of its
    // gender; the hair of 6 goes with it.
    EXPECT_EQ(hero.avatar, Avatar(Gender::Female));
    // An attack of 3e38 is far beyond an int, so the power has to stop at the largest one instead
    // of overflowing.
    EXPECT_EQ(hero.Power(), std::numeric_limits<int>::max());
}

TEST_F(HeroInfoTest, TeamBonusFollowsTheCountOfEachElement) {
    using enum FiveElement;
    using enum StateType;
    const std::vector<TeamBonus> allFive = {
        {Hit, 0.1f}, {Throns, 0.1f}, {Dodge, 0.1f}, {CriticalStrike, 0.1f}, {ResistCriticalStrike, 0.1f}};
    // Three of an element give its two bonuses at 0.1, four at 0.15 and five at 0.22. All counts
    // towards each element present: Mu, Jin and three All make four of both. All alone gives
    // nothing, as there is no element to join. Five different elements give one bonus each, and an
    // All may fill the missing one; four different ones give nothing. The bonuses are compared in
    // order.
    const std::pair<std::vector<FiveElement>, std::vector<TeamBonus>> cases[] = {
        {{}, {}},
        {{Jin, Jin, Mu, Mu, Tu}, {}},
        {{Jin, Mu, Shui, Huo}, {}},
        {{All, All, All, All, All}, {}},
        {{Jin, Jin, Jin}, {{Hit, 0.1f}, {Penetrate, 0.1f}}},
        {{Huo, Huo, Mu, Huo, Huo}, {{CriticalStrike, 0.15f}, {CriticalDamage, 0.15f}}},
        {{Shui, Shui, All, All, All}, {{Dodge, 0.22f}, {Block, 0.22f}}},
        {{Mu, All, Jin, All, All}, {{Throns, 0.15f}, {CounterAttack, 0.15f}, {Hit, 0.15f}, {Penetrate, 0.15f}}},
        {{Tu, Mu, Shui, Huo, Jin}, allFive},
        {{Jin, Mu, All, Huo, Tu}, allFive},
    };
    for (const auto& [elements, bonuses] : cases) {
        EXPECT_EQ(BattleArrayAddition::Get(TeamOf(elements)), bonuses) << ToJson(elements);
    }
}

}  // namespace
}  // namespace kelmora
