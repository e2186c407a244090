/*
 * Checks the builders of heroes, skills, states, talents, names and looks. Most tests roll many
 * times, test limits that hold for a single result inside the loop, and compare frequencies or
 * sets of outcomes after it. The config passed to a builder is read again after the call, so
 * expectations follow the choices it then holds. Names are checked with scripted random numbers
 * instead, which depend on the order of the draws.
 */
#include "game/model/HeroBuilder.h"
#include "game/model/NameTables.h"
#include "game/model/SkillAsset.h"
#include "game/model/SkillBuilder.h"
#include "game/model/StateBuilder.h"
#include "game/model/StateUtil.h"
#include "game/model/TalentBuilder.h"
#include "support/engine/EngineFixture.h"

namespace kelmora {
namespace {

using testing::Contains;
using testing::Not;

using HeroBuilderTest = EngineFixture;

// The expected frequencies below, such as 600 men or 190 stacking states, are counts out of this
// number and must be changed along with it.
constexpr int kRolls = 1000;

// Both ends are included, so Within(1, 1) demands exactly 1.
auto Within(float least, float most) {
    return testing::AllOf(testing::Ge(least), testing::Le(most));
}

// Drops repeats, so comparing its size with that of the list shows whether the types are distinct.
std::set<StateType> TypesOf(const StateList& states) {
    std::set<StateType> types;
    for (const auto& state : states) types.insert(state->type);
    return types;
}

TEST_F(HeroBuilderTest, AHeroFollowsItsSettings) {
    int men = 0;
    // Stops at the first failing hero. The trace then shows that hero's JSON alone instead of
    // repeating similar failures up to a thousand times.
    for (int i = 0; i < kRolls && !HasFailure(); ++i) {
        HeroBuilderConfig config;
        config.level = 77;
        config.star = 4;
        const auto hero = HeroBuilder::RandomHero(config);
        SCOPED_TRACE(ToJson(hero));

        EXPECT_TRUE(hero->level == 77 && hero->star == 4 && hero->fiveElement != FiveElement::All);
        EXPECT_EQ(hero->quality, static_cast<int>(config.valueMode) + 1);
        EXPECT_EQ(hero->avatar.heroName, hero->name);
        EXPECT_EQ(hero->avatar.gender, hero->gender);
        men += hero->gender == Gender::Male;
        // The text form has to keep every part of the look that the comparison covers, or the
        // parsed avatar would differ.
        EXPECT_EQ(Avatar::Parse(hero->avatar.ToString()), hero->avatar);

        ASSERT_EQ(hero->skills.size(), 1u);
        EXPECT_FALSE(hero->skills[0]->removable);
        // Supports start with a healing or reviving skill, and the other classes with an attack.
        EXPECT_EQ(hero->skills[0]->type != SkillType::Attack, hero->type == HeroType::Support);
        ASSERT_EQ(hero->talents.size(), config.valueMode == ValueMode::Min ? 0u : 1u);
        for (const auto& talent : hero->talents) EXPECT_TRUE(!talent->removable && talent->quality == hero->quality);

        EXPECT_EQ(TypesOf(hero->talentStates).size(), 3u);
        for (const auto& state : hero->talentStates) {
            EXPECT_THAT(config.TalentStates(), Contains(state->type));
            // Final damage members get half the usual range, 0.1 to 0.2 instead of 0.2 to 0.4.
            EXPECT_THAT(state->value, AttrUtil::IsFinalDamage(state->type) ? Within(0.1f, 0.2f) : Within(0.2f, 0.4f));
            EXPECT_EQ(StateUtil::GetScopeUnitName(*state), "自身");
            EXPECT_EQ(state->sustainRound, kMaxRound);
        }
    }
    // Six in ten are men. The standard deviation for 1000 rolls is about 15.5, so the margin of 60
    // is almost four of them.
    EXPECT_NEAR(men, 600, 60);
}

TEST_F(HeroBuilderTest, ASkillsAmountAndAimFollowItsTypeAndScope) {
    const struct {
        SkillType type;
        ScopeUnit scope;
        float least, most;  // of the top quarter
        std::string_view target;
    } cases[] = {
        {SkillType::Attack, ScopeUnit::All, 2.25f, 2.5f, "敌方全体"},
        {SkillType::Attack, ScopeUnit::Single, 5.25f, 5.5f, "敌方"},
        {SkillType::Attack, ScopeUnit::Random, 3.25f, 3.5f, "敌方随机"},
        {SkillType::Restore, ScopeUnit::All, 1.6f, 1.8f, "友方全体"},
        {SkillType::Restore, ScopeUnit::Single, 4.25f, 4.5f, "友方生命值最低"},
        {SkillType::Restore, ScopeUnit::BackRow, 2.375f, 2.5f, "友方优先后排"},
        {SkillType::Revive, ScopeUnit::All, 2.75f, 3, "自身"},
    };
    for (int i = 0; i < kRolls && !HasFailure(); ++i) {
        // Takes the seven rows in turn, so each is rolled at least 142 times.
        const auto& row = cases[i % std::size(cases)];
        HeroBuilderConfig config;
        config.skillType = row.type;
        config.scopeUnit = row.scope;
        config.valueMode = ValueMode::Max;
        // Copied before the call, so the check below uses the exclusions that applied when the
        // skill was requested.
        const std::vector<StateType> excluded = config.ExcludeStates();
        const auto skill = SkillBuilder::RandomSkill(config);
        SCOPED_TRACE(ToJson(skill));

        EXPECT_THAT(skill->value, Within(row.least, row.most));
        // Compares the beginning only, because a single target's name can go on to say how it is
        // chosen, as in the highest attack.
        EXPECT_TRUE(StateUtil::GetScopeUnitName(*skill).starts_with(row.target));
        EXPECT_THAT(skill->cooldown, row.type == SkillType::Revive ? Within(3, 4) : Within(2, 3));
        EXPECT_TRUE(row.type == SkillType::Attack || skill->ignoreDefense == 0);

        const SkillAsset& asset = SkillAssetUtil::Get(skill->assetId);
        EXPECT_TRUE(asset.skillType == row.type && asset.name == skill->name && !asset.name.empty());
        // A single-target attack needs an asset with oneByOneFlag; other scopes and types may use
        // assets with or without it.
        EXPECT_TRUE(asset.oneByOneFlag || row.type != SkillType::Attack || row.scope != ScopeUnit::Single);

        EXPECT_THAT(skill->states.size(), Within(2, 3));
        EXPECT_EQ(TypesOf(skill->states).size(), skill->states.size());
        for (const auto& state : skill->states) {
            EXPECT_THAT(excluded, Not(Contains(state->type)));
            // In healing and reviving skills a pure debuff may come first but not later. The
            // comparison is by pointer, so it finds the position in the list, not an equal state.
            const bool laterHealState = row.type != SkillType::Attack && state != skill->states.front();
            EXPECT_FALSE(laterHealState && StateUtil::IsOnlyDebuff(state->type));
        }
    }
}

TEST_F(HeroBuilderTest, OnlyATalentsStatesStackAndTheyAreNeverCertain) {
    int stacking = 0;
    for (int i = 0; i < kRolls && !HasFailure(); ++i) {
        // Even rolls ask for a talent's state and odd ones for a skill's, which gives 500 of each.
        HeroBuilderConfig config;
        config.talentStateFlag = i % 2 == 0;
        const auto state = StateBuilder::RandomState(config);
        const StateType type = state->type;
        SCOPED_TRACE(ToJson(state));

        EXPECT_NE(state->isBuff, state->TargetsEnemy());
        EXPECT_FALSE(state->isBuff ? StateUtil::IsOnlyDebuff(type) : StateUtil::IsOnlyBuff(type));

        const bool special = StateUtil::IsOnlyBuff(type) || StateUtil::IsProbability(type);
        // Shield and Bleed count as special but are still certain in a skill. Other special states
        // get a chance of 0.05 to 0.8 there, and in a talent the chance is at most 0.4 for all
        // types.
        const bool certain = !special || type == StateType::Shield || type == StateType::Bleed;
        EXPECT_THAT(state->probability, config.talentStateFlag ? Within(0.05f, 0.4f)
                                        : certain              ? Within(1, 1)
                                                               : Within(0.05f, 0.8f));

        const float share = AttrUtil::IsFinalDamage(type) ? 0.5f : 1;
        // Stacking states trade size for number: 0.05 to 0.1 a layer instead of 0.1 to 0.3. Final
        // damage halves both ranges through share, so a layer of it is 0.025 to 0.05.
        if (state->maxAddTimes > 1) {
            ++stacking;
            EXPECT_TRUE(config.talentStateFlag && !special && state->sustainRound == kMaxRound);
            EXPECT_THAT(state->value, Within(0.05f * share, 0.1f * share));
        } else {
            EXPECT_THAT(state->sustainRound, Within(1, StateUtil::IsOnlyDebuff(type) ? 2 : 3));
            EXPECT_THAT(state->value, Within(0.1f * share, 0.3f * share));
        }
    }
    // Only the 500 talent rolls can stack, so 190 means roughly 38% of them.
    EXPECT_NEAR(stacking, 190, 50);
}

TEST_F(HeroBuilderTest, AboutHalfOfAllTalentsAddAStateAndOnlyASupportHeals) {
    std::map<std::string_view, int> kinds;
    std::set<HeroType> healers;
    for (int i = 0; i < kRolls; ++i) {
        HeroBuilderConfig config;
        config.valueMode = ValueMode::Max;
        const auto talent = TalentBuilder::RandomTalent(config);
        // The map keys are views, so the class names must outlive the talent, which is released at
        // the end of each pass.
        ++kinds[talent->GetClass().name];
        // The flag is read after the call and must agree with the kind of talent that came out.
        EXPECT_EQ(config.talentStateFlag, talent->Is<AddStateTalent>());
        EXPECT_EQ(talent->emitType != TalentEmitType::Health, talent->Is<AddStateTalent>());
        if (const auto lock = RecordCast<LockHealth>(talent)) {
            EXPECT_THAT(lock->healthRatio, Within(0.25f, 0.313f));
        } else if (const auto attack = RecordCast<NormalAttackTalent>(talent)) {
            EXPECT_EQ(attack->scope.TargetsEnemy(), attack->type == ActionType::Attack);
            if (attack->type == ActionType::Heal) healers.insert(config.heroType);
        }
    }
    EXPECT_EQ(kinds.size(), 7u);
    // Nearly half of the rolls add a state, and the six other kinds share the rest evenly: 486 + 6
    // * 86 = 1002, about the 1000 rolls.
    for (const auto& [kind, count] : kinds) EXPECT_NEAR(count, kind == "AddStateTalent" ? 486 : 86, 45) << kind;
    EXPECT_THAT(healers, testing::ElementsAre(HeroType::Support));
}

TEST_F(HeroBuilderTest, AOneCharacterGivenNameMayBorrowTheFirstCharacterOfAnother) {
    // Borrowing needs one more draw, for the name that lends its first character. That is why this
    // script has four numbers and the next one, which keeps a single character, has three.
    GameRandom().Script({0, 0, 0, 1});
    EXPECT_EQ(HeroBuilder::BuildHeroName(Gender::Male), "上官剑傲");
    GameRandom().Script({1, 0, 1});
    EXPECT_EQ(HeroBuilder::BuildHeroName(Gender::Female), "常冰");
    GameRandom().Script({1, 0});
    EXPECT_EQ(GivenNames::GetGivenName(Gender::Female), "晴岚");
}

TEST_F(HeroBuilderTest, OnlyTheFourKindsOfGearHaveNames) {
    for (EquipmentType kind : kEnumValues<EquipmentType>) EXPECT_FALSE(EquipmentNames::Build(kind).empty());
    // The kinds are numbered from zero, so their count cast back is a value just past the last
    // one.
    EXPECT_EQ(EquipmentNames::Build(static_cast<EquipmentType>(kEnumCount<EquipmentType>)), "");
}

TEST_F(HeroBuilderTest, ALookTakesOnlyThePartsOfItsGenderAndMostlyWhiteClothes) {
    for (Gender gender : {Gender::Male, Gender::Female}) {
        std::set<std::string> faces, hairs, clothes;
        int white = 0;
        for (int i = 0; i < kRolls; ++i) {
            const Avatar look = AvatarBuilder::GetAvatar(gender, "云逸");
            faces.insert(look.face);
            hairs.insert(look.hair);
            clothes.insert(look.clothes);
            white += look.clothesColor == "#FFF";
            EXPECT_THAT(AvatarBuilder::skinColors, Contains(look.skinColor));
            EXPECT_EQ(look.heroName, "云逸");
        }
        const AvatarBuilder::PartCounts counts = AvatarBuilder::GetPartCounts(gender);
        // Equal sizes show that each part is drawn at least once and that nothing beyond the
        // counts is used.
        EXPECT_EQ(faces.size(), static_cast<std::size_t>(counts.faces));
        EXPECT_EQ(hairs.size(), static_cast<std::size_t>(counts.hairs));
        EXPECT_EQ(clothes.size(), static_cast<std::size_t>(counts.clothes));
        // The set sorts as text, so its last entry is the highest index only while indexes have
        // one digit: "10" would sort before "9".
        EXPECT_EQ(*faces.rbegin(), AvatarBuilder::FacePath(gender, counts.faces - 1));
        EXPECT_EQ(*clothes.begin(), AvatarBuilder::ClothesName(gender, 0));
        EXPECT_NEAR(white, 600, 60);
    }
    EXPECT_EQ(AvatarBuilder::FacePath(Gender::Female, 6), "Face/Female/6");
    EXPECT_EQ(AvatarBuilder::ClothesName(Gender::Male, 9), "MaleClothes9");
}

TEST_F(HeroBuilderTest, TheStartingLeaderIsCompleteAndSuitsEveryElement) {
    const auto leader = HeroBuilder::StartingLeader();
    EXPECT_EQ(leader->fiveElement, FiveElement::All);
    // Two starting leaders must not share an id, so it cannot be a fixed text.
    EXPECT_NE(leader->id, HeroBuilder::StartingLeader()->id);
    EXPECT_GT(leader->GetPanelAttr().health, 0);
    ASSERT_TRUE(leader->skills.size() == 1 && leader->talents.size() == 1);
    EXPECT_FALSE(leader->skills[0]->removable || leader->talents[0]->removable);
    // The skill's name has to match the catalogue entry that its assetId points to.
    EXPECT_EQ(SkillAssetUtil::Get(leader->skills[0]->assetId).name, leader->skills[0]->name);
}

}  // namespace
}  // namespace kelmora
