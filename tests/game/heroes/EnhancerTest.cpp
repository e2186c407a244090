/*
 * Checks how many stars an Enhancer can add at once, what it charges and in which order it
 * refuses. The same class serves equipment, paid for with enhancement stones and capped by the
 * piece's level, and skill books, paid for with book fragments and capped by the leader's level.
 * Hold resets the purse and the bag so that the cases don't affect each other.
 */
#include "game/heroes/Enhancer.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

class EnhancerTest : public PlayerFixture {
protected:
    void Hold(std::int64_t fairyStones, int stones) {
        Asset().Set(Currency::FairyStone, fairyStones);
        Bag().list.clear();
        Bag().Add(EnhancementStone(), stones);
        Bag().Add(BuildItem(piece));
    }

    std::shared_ptr<Equipment> piece = std::make_shared<Equipment>();
};

TEST_F(EnhancerTest, ABatchIsWhatTheScarcestOfMoneyMaterialAndCapAllows) {
    struct Case {
        std::int64_t fairyStones;
        int stones, star, times;
    };
    piece->level = 30;
    // A star costs 1000 fairy stones and 20 enhancement stones. With 9000 and 79, money covers 9
    // and material 3, so the answer is 3. A star already above the level gives 0 and not a
    // negative number, and the last case meets the batch limit of 10 with a sum too large for a
    // 32-bit int.
    for (const Case& test : {Case{5000, 200, 28, 2}, Case{5999, 200, 0, 5}, Case{9000, 79, 0, 3}, Case{999, 200, 0, 0},
                             Case{9000, 0, 0, 0}, Case{9000, 200, 31, 0}, Case{3'000'000'000, 900, 0, 10}}) {
        Hold(test.fairyStones, test.stones);
        piece->star = test.star;
        EXPECT_EQ(Enhancer(*player, *piece).GetMaxTimes(), test.times) << test.fairyStones << " " << test.stones;
    }
}

TEST_F(EnhancerTest, ARefusalNamesTheFirstThingLackingAndTakesNothing) {
    struct Case {
        int fairyStones, stones, star, times;
        const char* text;
    };
    piece->level = 30;
    // Money is checked first, then material, then the cap: the first case lacks all three and
    // names money. Going from 28 by 3 would end at 31, above level 30. A batch of 0 is refused
    // without a text.
    for (const Case& test : {Case{999, 0, 30, 1, "灵石不足"}, Case{1000, 19, 30, 1, "强化石不足"},
                             Case{1000, 20, 30, 1, "强化等级不能超过装备等级"},
                             Case{9000, 200, 28, 3, "强化等级不能超过装备等级"}, Case{9000, 200, 0, 0, ""}}) {
        Hold(test.fairyStones, test.stones);
        piece->star = test.star;

        const auto outcome = Enhancer(*player, *piece).Enhance(test.times);

        EXPECT_FALSE(outcome);
        EXPECT_EQ(outcome.RefusalText(), test.text);
        EXPECT_EQ(piece->star, test.star);
        EXPECT_EQ(Asset().GetFairyStone(), test.fairyStones);
        EXPECT_EQ(Bag().Count<EnhancementStone>(), test.stones);
    }
}

TEST_F(EnhancerTest, GearInTheBagIsPaidForAndSaved) {
    piece->level = 30;
    piece->star = 28;
    Hold(5000, 200);

    ASSERT_TRUE(Enhancer(*player, *piece).Enhance(2));
    Relaunch();

    // Read from the bag and not from piece, so the value comes from what was saved.
    EXPECT_EQ(Bag().EquipmentList().at(0)->star, 30);
    EXPECT_EQ(Asset().GetFairyStone(), 3000);
    EXPECT_EQ(Bag().Count<EnhancementStone>(), 160);
}

TEST_F(EnhancerTest, AHerosBookRisesToTheLeadersLevelAndIsSavedWithNoViewOpen) {
    Leader()->SetLevel(2);
    Relaunch();
    Asset().Set(Currency::FairyStone, 9000);
    Enhancer enhancer(*player, *Leader()->skills.at(0));
    EXPECT_EQ(enhancer.Enhance(1).RefusalText(), "天书残卷不足");

    // The enhancer was built before the fragments arrived, so it has to look at the bag anew on
    // each call.
    Bag().Add(BookFragment(), 100);
    ASSERT_TRUE(enhancer.Enhance(enhancer.GetMaxTimes()));
    EXPECT_EQ(enhancer.Enhance(1).RefusalText(), "强化等级不能超过掌门等级");
    Relaunch();

    EXPECT_EQ(Leader()->skills.at(0)->star, 2);
    EXPECT_EQ(Bag().Count<BookFragment>(), 60);
}

}  // namespace
}  // namespace kelmora
