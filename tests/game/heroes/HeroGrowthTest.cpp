/*
 * Checks the ways a hero grows: levels from experience elixirs, breakthroughs at a bottleneck,
 * stars, and refined attribute elixirs. Each test places the hero at a level, stocks the bag, acts
 * through a new HeroGrowth, and often reloads to see what was saved. Refusals go through
 * ExpectRefused, which compares the held and stored state before and after, so a refusal that
 * takes or changes something fails the test.
 */
#include <gmock/gmock.h>

#include "game/heroes/HeroGrowth.h"
#include "game/model/LevelConfig.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

using testing::ElementsAre;

class HeroGrowthTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        hero = AddHero();
        hero->quality = kMaxQuality;
    }

    HeroGrowth Growth() const { return {*player, *hero}; }
    // A relaunch leaves the old pointer on a hero from before it, so the hero is looked up again
    // by id.
    void Reload() {
        Relaunch();
        hero = Roster().Find(hero->id);
    }

    void Place(int level, int exp) {
        hero->SetLevel(level);
        hero->AddExp(exp);
    }
    void FillBottleneck(int level) { Place(level, LevelConfig::GetLevelExp(level)); }

    std::shared_ptr<Elixir> Give(ElixirType type, int grade, int count) {
        auto elixir = ElixirBuilder::RandomElixir(type, grade);
        Bag().Add(*elixir, count);
        return elixir;
    }
    // One count per grade from the smallest up, with 0 for a grade that is missing, which lets the
    // tests compare by position.
    std::vector<int> ExpStock() const {
        std::vector<int> counts;
        for (const ItemPtr& stack : Growth().GetExpElixirList()) counts.push_back(stack->count);
        return counts;
    }

    // What is held and what is stored, on both sides of a refusal.
    std::string Snapshot() {
        Step();
        return ToJson(Roster().list) + ToJson(Bag().list) + StoredJson("myHeroList");
    }
    void ExpectRefused(std::string_view text, const std::function<Outcome<void>()>& action) {
        const std::string before = Snapshot();
        const Outcome<void> outcome = action();
        EXPECT_FALSE(outcome) << text;
        EXPECT_EQ(outcome.RefusalText(), text);
        // Compares inside EXPECT_TRUE so that a failure prints the short text and not two whole
        // saves.
        EXPECT_TRUE(Snapshot() == before) << text;
    }

    std::shared_ptr<HeroInfo> hero;
};

TEST_F(HeroGrowthTest, ALevelUpEatsTheSmallestElixirsFirstAndOnlyAsManyAsItNeeds) {
    Give(ElixirType::Exp, 4, 1);
    Give(ElixirType::Exp, 2, 3);
    Give(ElixirType::Exp, 1, 2);
    Place(31, 0);

    // Level 31 needs 3100. Two elixirs of 500 and one of 2000 make 3000, so a second one of 2000
    // is eaten, for 5000 in total. The large elixir stays untouched and 1900 carries over.
    EXPECT_EQ(Growth().DoUpgrade()->exp, 2 * 500 + 2 * 2000);
    Reload();
    EXPECT_THAT(ExpStock(), ElementsAre(0, 1, 0, 1));
    EXPECT_EQ(hero->level, 32);
    EXPECT_EQ(hero->exp, 5000 - 3100);
}

TEST_F(HeroGrowthTest, AttributeElixirsAreNoFoodAndAFullBottleneckEatsNothing) {
    Give(ElixirType::Attack, 1, 99);
    ExpectRefused("修为丹不足", [this] { return Growth().DoUpgrade(); });
    ExpectRefused("", [this] { return Growth().BatchUpgrade(); });

    Give(ElixirType::Exp, 4, 2);
    Place(30, 0);
    ASSERT_TRUE(Growth().DoUpgrade());
    // At a bottleneck experience stops at what the level needs, 1500 for level 30, and the rest of
    // the elixir is lost.
    EXPECT_EQ(hero->exp, 1500);
    ExpectRefused("", [this] { return Growth().DoUpgrade(); });
}

TEST_F(HeroGrowthTest, ABatchCountsOneLevelFewerThanTheStockCoversAndStopsAtABottleneck) {
    struct Case {
        int level, smallElixirs, batch;
    };
    // One small elixir gives 500, which covers levels 1 to 4. That is four levels, so the answer
    // is 3. Elsewhere the limit is 10 at a time or the bottleneck at 30: from 25 that leaves 5.
    // The largest int of elixirs is there because their summed experience no longer fits a 32-bit
    // int.
    for (const Case& c : {Case{1, 1, 3}, Case{1, 99, 10}, Case{29, 6, 1}, Case{29, 5, 0}, Case{30, 99, 0},
                          Case{25, std::numeric_limits<int>::max(), 5}}) {
        Bag().list.clear();
        Give(ElixirType::Exp, 1, c.smallElixirs);
        Place(c.level, 0);
        EXPECT_EQ(Growth().GetMaxUpgradeLevel(), c.batch) << c.level << " with " << c.smallElixirs;
    }
}

TEST_F(HeroGrowthTest, ABatchThatOvershootsEndsWithItsElixirsOrAtTheBottleneck) {
    Give(ElixirType::Exp, 1, 1);
    EXPECT_TRUE(Growth().BatchUpgrade()->ranOut);
    // The batch was counted as 3 levels, but the elixir is eaten whole and its 500 carries the
    // hero through four, from 1 to 5.
    EXPECT_EQ(hero->level, 5);

    Give(ElixirType::Exp, 4, 9);
    EXPECT_FALSE(Growth().BatchUpgrade()->ranOut);
    EXPECT_TRUE(Growth().IsAtBottleneck());
    EXPECT_THAT(ExpStock(), ElementsAre(0, 0, 0, 6));
}

TEST_F(HeroGrowthTest, ABreakthroughNeedsAFullBottleneckBelowTheLastAndItsOwnElixir) {
    // Stocks elixirs for other breakthroughs but not the one needed at level 30, so the first
    // refusal shows that none of them can stand in for it.
    for (int realm = 2; realm <= 7; ++realm) Bag().Add(AdvanceElixir(realm));
    const auto advance = [this] { return Growth().Advance(); };
    FillBottleneck(30);
    ExpectRefused("筑基丹不足", advance);
    // Level 60 is a bottleneck too, but 10 experience does not fill it. Level 240 below is full,
    // yet nothing comes after it.
    Place(60, 10);
    ExpectRefused("", advance);
    FillBottleneck(240);
    ExpectRefused("", advance);
}

TEST_F(HeroGrowthTest, EachFailedBreakthroughCostsAnElixirAndAddsAPointUntilOneSucceeds) {
    Bag().Add(AdvanceElixir(7), 100);
    FillBottleneck(210);
    int failures = 0;
    // Reload is the loop's step, so it runs after each failure and the fail count has to survive
    // in the save. The attempt that succeeds ends the loop before that step, hence the extra
    // Reload after it.
    for (; !Growth().Advance()->success; Reload()) ++failures;
    Reload();

    EXPECT_GT(failures, 0);
    EXPECT_EQ(Bag().Count(AdvanceElixir(7).id), 100 - failures - 1);
    EXPECT_EQ(hero->level, 211);
    EXPECT_EQ(hero->advanceFailTimes, 0);

    FillBottleneck(210);
    while (hero->advanceFailTimes < 2) {
        // A success raises the hero to 211 and clears the fail count, so he is put back at the
        // full bottleneck until two failures in a row remain.
        if (Growth().Advance()->success) FillBottleneck(210);
        Reload();
    }
    // Two failures add a point each to a base chance of 0.05.
    EXPECT_FLOAT_EQ(Growth().GetAdvanceRatio(), 0.07f);
}

TEST_F(HeroGrowthTest, AStarTakesBothMaterialsOrNothing) {
    const auto addStar = [this] { return Growth().AddStar(); };
    // A star costs 20 spirits and 100 star stones. Each refusal is one short, and the spirits are
    // checked first.
    Bag().Add(Spirit(), 19);
    ExpectRefused("元神碎片不足", addStar);
    Bag().Add(Spirit(), 1);
    Bag().Add(StarStone(), 99);
    ExpectRefused("星魂石不足", addStar);
    Bag().Add(StarStone(), 1);

    const auto change = addStar();
    EXPECT_GT(change->after.Power(), change->before.Power());
    Reload();
    EXPECT_EQ(hero->star, 1);
    EXPECT_TRUE(Bag().list.empty());

    Bag().Add({BuildItem(Spirit(), 9999), BuildItem(StarStone(), 9999)});
    // Materials are plentiful now, so the two refusals below come from the hero: one quality below
    // the highest, then a star count of 9.
    hero->quality = kMaxQuality - 1;
    ExpectRefused("", addStar);
    hero->quality = kMaxQuality;
    hero->star = 9;
    ExpectRefused("", addStar);
}

TEST_F(HeroGrowthTest, RefiningStopsAtTheRealmsCapAndAResetClearsOneGrade) {
    const auto first = Give(ElixirType::Attack, 1, 11);
    const auto second = Give(ElixirType::Attack, 2, 1);
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(Growth().Refine(*first));
    ExpectRefused("当前阶段丹药已炼化达上限", [&] { return Growth().Refine(*first); });
    // The cap of ten counts the grades together, so a first elixir of grade 2 is refused as well.
    ExpectRefused("当前阶段丹药已炼化达上限", [&] { return Growth().Refine(*second); });
    ExpectRefused("暂未炼化该品阶丹药，无需重置", [this] { return Growth().ResetElixirs(2); });

    // Level 31 lies in the next realm, whose higher cap leaves room for the grade 2 elixir.
    Place(31, 0);
    ASSERT_TRUE(Growth().Refine(*second));
    ExpectRefused("二品凌风丹不足", [&] { return Growth().Refine(*second); });
    ExpectRefused("洗髓丹不足", [this] { return Growth().ResetElixirs(1); });

    Bag().Add(ElixirReset());
    ASSERT_TRUE(Growth().ResetElixirs(1));
    Reload();
    EXPECT_EQ(Growth().CountElixirUses(1), 0);
    EXPECT_EQ(Growth().CountElixirUses(2), 1);
    // Of eleven grade 1 elixirs ten were refined, and the reset does not give them back.
    EXPECT_THAT(Summary(Bag().list), ElementsAre(first->id + " x1"));
}

}  // namespace
}  // namespace kelmora
