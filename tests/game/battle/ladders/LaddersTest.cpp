/*
 * Pins down three battle ladders (stage, tower and challenge) through their outcomes: which
 * enemies an index yields, how a team is rolled from a grade, what is stored between launches, and
 * what sweeps and milestones pay. Progress counters pick the current level, the design classes
 * turn it into a grade and a team, and the result is kept until its counter moves. Formation,
 * which edits and ranks the player's own team, is covered at the end. Tests with random rolls
 * repeat them often enough that a missing outcome is very unlikely.
 */
#include <set>

#include <gmock/gmock.h>

#include "game/battle/ladders/ChallengeDesign.h"
#include "game/battle/ladders/Formation.h"
#include "game/battle/ladders/Ladders.h"
#include "game/battle/ladders/StageDesign.h"
#include "game/battle/ladders/TowerDesign.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::NotNull;
using enum ValueMode;

using LaddersTest = PlayerFixture;

TEST_F(LaddersTest, EnemiesGrowAlongEachLadder) {
    // The first value in these rows fits index / 2 + 1 in whole numbers: 18 and 19 both give 10,
    // 419 gives 210 and 420 gives 211. Neighbouring indices are listed because the mode and the
    // last two values can change while the first stays put.
    const std::pair<int, EnemyGrade> stages[] = {
        {18, {10, Min, 0, 0}},       {19, {10, Max, 2, 10}},    {90, {46, Min, 0, 0}},
        {91, {46, Lower, 0, 0}},     {240, {121, Lower, 0, 0}}, {241, {121, Upper, 4, 119}},
        {418, {210, Upper, 6, 208}}, {419, {210, Max, 8, 210}}, {420, {211, Max, 9, 211}},
    };
    for (const auto& [index, grade] : stages) EXPECT_EQ(StageDesign::GetEnemyGrade(index), grade) << index;

    // Here the first value fits 30 + index / 2, held at 240: 99 gives 79, 100 gives 80, and 479
    // would give 269 but stops at the top.
    const std::pair<int, EnemyGrade> floors[] = {
        {99, {79, Lower, 0, 79}},  {100, {80, Lower, 2, 80}}, {160, {110, Upper, 3, 110}},
        {320, {190, Max, 6, 190}}, {479, {240, Max, 8, 240}},
    };
    for (const auto& [index, grade] : floors) EXPECT_EQ(TowerDesign::GetEnemyGrade(index), grade) << index;

    // These rows fit 20 + 5 * level + wave, plus 10 from level 3, wave 1 onwards. So 3-0 gives 35
    // while 3-1 jumps to 46, and 47-9 would reach 274 but is held at 240.
    const std::tuple<int, int, EnemyGrade> waves[] = {
        {0, 9, {29, Lower, 3, 29}}, {3, 0, {35, Lower, 0, 35}}, {3, 1, {46, Upper, 0, 46}},  {4, 9, {59, Upper, 3, 59}},
        {5, 2, {57, Upper, 0, 57}}, {5, 3, {58, Max, 1, 58}},   {47, 9, {240, Max, 9, 240}},
    };
    for (const auto& [level, wave, grade] : waves) {
        EXPECT_EQ(ChallengeDesign::GetEnemyGrade(level, wave), grade) << level << '-' << wave;
    }
}

TEST_F(LaddersTest, OnlyGearedEnemiesAreTrainedAndOnlyTheHighestStarsTakeElixirs) {
    for (const auto& hero : RollEnemyTeam({10, Min, 0, 0})) {
        EXPECT_THAT(hero->equipments, Each(nullptr));
        EXPECT_EQ(hero->skills.size(), 1u);
    }
    // The four grade values surface separately: the fourth, 198, becomes the equipment star, while
    // the first, 200, becomes the star of the skill. The ASSERTs guard the dereferences and the
    // index that follow them.
    for (const auto& hero : RollEnemyTeam({200, Upper, 7, 198})) {
        ASSERT_THAT(hero->equipments, Each(NotNull()));
        EXPECT_EQ(hero->equipments[3]->type, EquipmentType::Shoes);
        EXPECT_EQ(hero->equipments[3]->star, 198);
        ASSERT_EQ(hero->skills.size(), 2u);
        EXPECT_EQ(hero->skills[0]->star, 200);
        EXPECT_TRUE(hero->elixirUses.empty());
    }
    EXPECT_EQ(RollEnemyTeam({200, Max, 8, 200})[0]->elixirUses.size(), 80u);
}

TEST_F(LaddersTest, EachSlotHasItsClasses) {
    using enum HeroType;
    // A set per slot gathers what the rolls produced. The final match is exact, so it fails both
    // on a class that does not belong and on one that never came up. If three classes were equally
    // likely, 40 rolls would miss one less than once in a million runs.
    std::array<std::set<HeroType>, kTeamSize> seen;
    for (int roll = 0; roll < 40; ++roll) {
        const HeroTeam team = RollEnemyTeam({});
        for (int slot = 0; slot < kTeamSize; ++slot) seen[slot].insert(team[slot]->type);
    }
    const std::set front{Tank, Warrior};
    const std::set back{Warrior, Mage, Support};
    EXPECT_THAT(seen, ElementsAre(front, front, back, back, std::set{Support}));
}

TEST_F(LaddersTest, APreparedLevelStaysUntilItIsBeaten) {
    // Teams are compared as JSON because a relaunch yields new objects, which pointer comparison
    // would call different.
    const std::string team = ToJson(StageDesign::GetBattleArray());
    const std::string award = ToJson(StageDesign::GetStageInfo().awardList);
    const std::string floor = ToJson(TowerDesign::GetBattleArray());
    // This call must roll something else without replacing the stored team, as the comparison
    // after the relaunch would otherwise fail.
    EXPECT_NE(ToJson(StageDesign::GetBattleArray(0, true)), team);

    Relaunch();
    EXPECT_EQ(ToJson(StageDesign::GetBattleArray()), team);
    EXPECT_EQ(ToJson(StageDesign::GetStageInfo().awardList), award);

    // Beating a stage outdates the stage team, while the tower team depends on its own counter and
    // has to survive.
    Progress().Add(&GameProgress::stageIndex);
    EXPECT_NE(ToJson(StageDesign::GetBattleArray()), team);
    EXPECT_EQ(ToJson(TowerDesign::GetBattleArray()), floor);
}

TEST_F(LaddersTest, AStoredTeamWithAGapIsRolledAgain) {
    StageInfo damaged;
    // Slots 1 to 4 stay null, so the stored team is present but incomplete. Returning it as it
    // stands would hand null heroes to the battle.
    damaged.team[0] = Leader();
    Util::SetStore(StageInfo::kStoreKey, damaged);
    EXPECT_THAT(StageDesign::GetBattleArray(), Each(NotNull()));
}

TEST_F(LaddersTest, EachLadderEnds) {
    const std::tuple<BattleType, GameProgress::Counter<int>, int> ladders[] = {
        {BattleType::Stage, &GameProgress::stageIndex, 480},
        {BattleType::Tower, &GameProgress::towerIndex, 480},
        {BattleType::Challenge, &GameProgress::challengeIndex, 48},
    };
    for (const auto& [type, counter, levels] : ladders) {
        // Indices count from zero, so levels - 1 is the last one with enemies. One step further
        // has to be refused instead of yielding a team.
        Progress().Set(counter, levels - 1);
        EXPECT_EQ(Ladders::NextEnemies(type)->front()->level, 240);
        Progress().Add(counter);
        EXPECT_EQ(Ladders::NextEnemies(type).RefusalText(), "已经通关啦");
    }
    // A chapter holds 20 stages and both numbers count from one: 479 / 20 is 23 with 19 over,
    // hence 24-20. Index 480 still has a name although it has no enemies.
    EXPECT_EQ(StageDesign::GetStageName(479), "龙脉峰24-20");
    EXPECT_EQ(StageDesign::GetStageName(480), "龙脉峰25-1");
}

TEST_F(LaddersTest, LateEnemiesHaveSectArts) {
    // The bonus starts at index 240 with a full step, not from a small value: health goes from 0
    // straight to 48000.
    EXPECT_EQ(StageDesign::GetAddition(239).health, 0);
    const Attr addition = StageDesign::GetAddition(240);
    EXPECT_EQ(addition.health, 48000);
    EXPECT_NEAR(addition.damageReduction, 0.048, 1e-6);
    EXPECT_NEAR(addition.dodge, 0.096, 1e-6);
}

TEST_F(LaddersTest, ASweepPaysForAsMuchEnergyAsThereIs) {
    StageInfo stage;
    stage.awardList = {BuildItem(FairyStone(), 500), BuildItem(RecruitTicket()), BuildItem(Equipment())};
    Util::SetStore(StageInfo::kStoreKey, stage);
    const std::int64_t stones = Asset().GetFairyStone();

    // A run costs 3 energy, so 29 pays for nine runs and leaves 2, which is too little for the
    // next press. A batch shrinks to what can be paid for and is refused only when not even one
    // run fits.
    Asset().Set(Currency::Energy, 29);
    ASSERT_TRUE(StageDesign::HandleBatch(*player));
    EXPECT_EQ(StageDesign::HandleBatch(*player).RefusalText(), "体力不足");
    EXPECT_EQ(Asset().GetEnergy(), 2);
    EXPECT_EQ(Asset().GetFairyStone(), stones + 9 * 500);

    // With plenty of energy a press makes ten runs for 30, so 99 presses use 2970 of 3000.
    // Together with the nine earlier runs that makes 999 chances for a ticket, and about 300
    // tickets means roughly three in ten. The margin of 60 is about four standard deviations.
    Asset().Set(Currency::Energy, 3000);
    for (int press = 0; press < 99; ++press) ASSERT_TRUE(StageDesign::HandleBatch(*player));
    EXPECT_EQ(Asset().GetEnergy(), 30);
    EXPECT_NEAR(Bag().Count(RecruitTicket().id), 300, 60);
    EXPECT_EQ(Bag().EquipmentCount(), 0);
    // The sweep multiplies what it pays, and that must not leak into the stored award, or later
    // sweeps would pay from a swollen count.
    EXPECT_EQ(StageDesign::GetStageInfo().awardList[0]->count, 500);
}

TEST_F(LaddersTest, MilestonesPayMoreAlongTheWay) {
    const auto stages = StageDesign::kMilestones.List();
    // The jade amounts here fit 1000 plus 50 for each milestone so far: 1050 for the first, 1100
    // for the second, 2200 for the twenty-fourth. The ticket count is one per full hundred jade,
    // so 1050 gives 10.
    EXPECT_EQ(Summary(stages.front().awardList),
              Summary({BuildItem(Jade(), 1050), BuildItem(RecruitTicket(4), 10), BuildItem(AdvanceElixir(1), 10)}));
    EXPECT_EQ(Summary(stages.back().awardList),
              Summary({BuildItem(Jade(), 2200), BuildItem(RecruitTicket(4), 22), BuildItem(AdvanceElixir(7), 10)}));
    EXPECT_EQ(Summary(TowerDesign::kMilestones.List()[1].awardList),
              Summary({BuildItem(Jade(), 1100), BuildItem(LibraryTicket(4), 11)}));
}

TEST_F(LaddersTest, AMilestonePaysOnceAndOnlyWhenItsLevelIsBeaten) {
    const Milestones& milestones = StageDesign::kMilestones;
    const std::int64_t jade = Asset().GetJade();
    // The counter is the next level to beat, so 39 means that 0 to 38 are beaten. Level 39 is
    // therefore still closed, 20 is beaten but carries no milestone, and the tower has its own
    // progress.
    Progress().Set(&GameProgress::stageIndex, 39);

    EXPECT_FALSE(milestones.Receive(*player, 39));
    EXPECT_FALSE(milestones.Receive(*player, 20));
    EXPECT_FALSE(TowerDesign::kMilestones.Receive(*player, 19));
    EXPECT_TRUE(milestones.HasAwardWaiting(*player));
    EXPECT_TRUE(milestones.Receive(*player, 19));

    Relaunch();
    // The receipt has to be stored, not just remembered, and the jade total below confirms a
    // single payment.
    EXPECT_FALSE(milestones.Receive(*player, 19));
    EXPECT_FALSE(milestones.HasAwardWaiting(*player));
    EXPECT_EQ(Asset().GetJade(), jade + 1050);
}

TEST_F(LaddersTest, AChallengesStatesLastTheBattleAndFallOnTheRightSide) {
    std::set<ChallengeAdditionType> kinds;
    for (int roll = 0; roll < 200; ++roll) {
        for (const ChallengeAddition& choice : ChallengeDesign::GetChallengeAddition()) {
            kinds.insert(choice.type);
            // A choice carries a state exactly when its type says so, and the lines below may
            // dereference it only after the null check.
            ASSERT_EQ(choice.state != nullptr, choice.type == ChallengeAdditionType::State);
            if (!choice.state) continue;

            const State& state = *choice.state;
            EXPECT_NE(state.type, StateType::ReduceState);
            // A buff must land on the player's own side and a debuff on the enemy, so the two
            // flags have to differ.
            EXPECT_NE(state.isBuff, state.TargetsEnemy());
            EXPECT_TRUE(state.isBuff || state.type != StateType::Restore);
            // Accepts 0.05 to 0.15, with a sliver more for floating-point rounding.
            EXPECT_NEAR(state.value, 0.1, 0.0501);
            EXPECT_EQ(state.sustainRound, kMaxRound);
        }
    }
    EXPECT_EQ(kinds.size(), 3u);
}

TEST_F(LaddersTest, APickTakesTheFirstGapAndASecondPickOfTheSameHeroLeaves) {
    const auto hero = AddHero();
    HeroTeam team = {Leader(), nullptr, AddHero(), AddHero(), AddHero()};
    Formation::Toggle(team, hero);
    EXPECT_EQ(team[1], hero);

    const HeroTeam full = team;
    Formation::Toggle(team, AddHero());
    EXPECT_EQ(team, full);

    // The copy is another object with the same identity, so Toggle has to recognise a hero by more
    // than its pointer. Otherwise this pick would count as a new hero and a full team would ignore
    // it.
    Formation::Toggle(team, DeepCopy(hero));
    EXPECT_EQ(team[1], nullptr);
}

TEST_F(LaddersTest, TheRosterIsRankedByLeaderThenTeamThenPower) {
    const auto weak = AddHero(1);
    const auto strong = AddHero(200);
    const auto standing = AddHero(1);
    // The leader comes first without being in the given team, and standing, at level 1, passes
    // strong, at level 200, because team membership counts before power.
    EXPECT_THAT(Formation::Ranked(Roster().list, {standing}), ElementsAre(Leader(), standing, strong, weak));
}

}  // namespace
}  // namespace kelmora
