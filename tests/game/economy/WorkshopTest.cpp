/*
 * Prices, checks and makes orders for equipment and elixirs against a real bag, purse and skill
 * levels. Each test stocks materials first, then asks for a refusal text, a batch size or the
 * finished items, and reads the bag, the fairy stones and the progress counters afterwards. Since
 * a Workshop is built anew for each question, what one step leaves for the next lies in the
 * player's data.
 */
#include "game/economy/Workshop.h"
#include "game/model/Equipment.h"
#include "game/model/RawMaterial.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

const WorkshopOrder kNecklace{.kind = EquipmentType::Necklace};
const WorkshopOrder kAttackElixir{.kind = ElixirType::Attack};

class WorkshopTest : public PlayerFixture {
protected:
    // Top skill levels and a million stones keep those two checks out of the way. A test about
    // either of them lowers the value itself.
    void SetUp() override {
        PlayerFixture::SetUp();
        for (const LiveSkillType skill : {LiveSkillType::Crafting, LiveSkillType::Alchemy})
            LiveSkillUtil::GetLiveSkill(skill).level = LiveSkillUtil::kMaxLevel;
        Asset().Add(Currency::FairyStone, 1'000'000);
    }

    // Materials for that many items of the order.
    void Stock(const WorkshopOrder& order, int items) const {
        for (const FormulaItem& line : order.GetFormula().formulaItems)
            Bag().Add(RawMaterialCatalogue::Get(line.rawMaterialId), line.num * items);
    }

    std::string Refusal(const WorkshopOrder& order, int items) const {
        return Rules().Valid(order, items).RefusalText();
    }

    Workshop Rules() const { return Workshop(*player); }

    // The lowest and highest levels of pieces forged at that realm. Four such runs fit in the bag.
    std::pair<int, int> LevelsForged(int realm, int pieces = 24) {
        const WorkshopOrder order{.kind = EquipmentType::Ring, .level = realm};
        Stock(order, pieces);
        // Both start beyond the levels expected here, so the first piece replaces them. Pieces are
        // made one at a time and stay in the bag, which is why the number of runs matters.
        int lowest = 1000;
        int highest = 0;
        for (int made = 0; made < pieces; ++made) {
            const ItemList piece = *Rules().Make(order, 1);
            const int level = piece.front()->GetDetail<Equipment>()->level;
            lowest = std::min(lowest, level);
            highest = std::max(highest, level);
        }
        return {lowest, highest};
    }
};

TEST_F(WorkshopTest, TheMaterialsInTheBagDecideHowManyAndTheBatchStopsAtTen) {
    Bag().Add(RawMaterialCatalogue::Get("RawMaterial_Metal_1"), 9);
    Bag().Add(RawMaterialCatalogue::Get("RawMaterial_Wood_1"), 5);
    EXPECT_EQ(Rules().GetMaxNum(kNecklace), 2);
    EXPECT_EQ(Workshop::GetFairyStoneExpend(kNecklace, Rules().BatchSize(kNecklace)), 200);

    // The leftovers still count: enough for 2 plus materials for 12 more makes 14, which the batch
    // then cuts to 10.
    Stock(kNecklace, 12);
    EXPECT_EQ(Rules().GetMaxNum(kNecklace), 14);
    EXPECT_EQ(Rules().BatchSize(kNecklace), 10);
}

TEST_F(WorkshopTest, EachCheckRefusesWithItsOwnWordsAndSpendsNothing) {
    LiveSkillUtil::GetLiveSkill(LiveSkillType::Crafting).level = 2;
    const WorkshopOrder thirdRealm{.kind = EquipmentType::Shoes, .level = 3};
    Stock(thirdRealm, 1);
    // The materials are there, so only the skill level, 2 against the order's 3, can be the
    // reason.
    EXPECT_EQ(Refusal(thirdRealm, 1), "炼器等级需达到3级");

    EXPECT_EQ(Refusal(kNecklace, 1), "材料不足");

    Stock(kNecklace, 10);
    // Adding the difference sets the balance to exactly 500. At 100 a necklace that pays for one
    // but not for ten, which cost 1000.
    Asset().Add(Currency::FairyStone, 500 - Asset().GetFairyStone());
    EXPECT_EQ(Refusal(kNecklace, 10), "灵石不足");
    EXPECT_EQ(Refusal(kNecklace, 1), "");

    Asset().Add(Currency::FairyStone, 1'000'000);
    // One place is left, so one necklace fits and two do not. Two elixirs are refused with the
    // same words.
    FillBagWithEquipment(MyInventory::kMaxCapacity - 1);
    EXPECT_EQ(Refusal(kNecklace, 1), "");
    EXPECT_EQ(Refusal(kNecklace, 2), "包裹空间不足，请先分解装备");
    Stock(kAttackElixir, 2);
    EXPECT_EQ(Refusal(kAttackElixir, 2), "包裹空间不足，请先分解装备");

    EXPECT_FALSE(Rules().Make(kNecklace, 2));
    // The refused order took no materials, and this count looks at materials alone, so a full bag
    // does not lower it. The stones are still the 500 plus the million added above.
    EXPECT_EQ(Rules().GetMaxNum(kNecklace), 10);
    EXPECT_EQ(Asset().GetFairyStone(), 1'000'500);
}

TEST_F(WorkshopTest, APieceIsForgedNearTheLeadersLevelWithinItsRealm) {
    struct Case {
        int leader;
        int realm;
        int lowest;
        int highest;
    };
    // The leader's level is the top of a range of five when it lies in the realm: 45 gives 41 to
    // 45. Otherwise the range moves to the nearest end of the realm, 26 to 30 below and 61 to 65
    // above. At level 3 it is cut off at 1.
    for (const Case& c : {Case{45, 2, 41, 45}, Case{45, 1, 26, 30}, Case{45, 3, 61, 65}, Case{3, 1, 1, 3}}) {
        SCOPED_TRACE(testing::Message() << "leader " << c.leader << ", realm " << c.realm);
        Leader()->level = c.leader;
        const auto [lowest, highest] = LevelsForged(c.realm);
        EXPECT_GE(lowest, c.lowest);
        EXPECT_LE(highest, c.highest);
        // A single repeated level would pass both bounds, so the pieces must also differ among
        // themselves.
        EXPECT_LT(lowest, highest);
    }
}

TEST_F(WorkshopTest, ABatchTakesTalismansWhileTheyLastAndCountsEveryItem) {
    const RawMaterial& gold = RawMaterialCatalogue::Get(RawMaterialType::CraftingGold);
    Bag().Add(gold, 3);
    Stock(kNecklace, 10);
    WorkshopOrder order = kNecklace;
    order.talismanId = gold.id;

    const ItemList made = *Rules().Make(order, 10);
    ASSERT_EQ(made.size(), 10);
    // Three talismans serve the first three pieces. The other seven are still made, although the
    // order goes on naming a talisman that has run out.
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(made[i]->detail->quality, 3) << "piece " << i;
    EXPECT_EQ(Bag().Count(gold.id), 0);
    EXPECT_EQ(Rules().Talisman(order), nullptr);
    EXPECT_EQ(Progress().craftingTimes, 10);
    EXPECT_EQ(Bag().EquipmentCount(), 10);
    EXPECT_EQ(Asset().GetFairyStone(), 1'000'000 - 1000);
}

TEST_F(WorkshopTest, ABatchOfElixirsGoesIntoTheBagAndTeachesTheSkillOncePerElixir) {
    // This refers to the player's own skill, so the experience gained in Make shows up here
    // without another lookup.
    LiveSkill& alchemy = LiveSkillUtil::GetLiveSkill(LiveSkillType::Alchemy);
    alchemy.level = 1;
    alchemy.exp = 0;
    Stock(kAttackElixir, 6);

    const ItemList made = *Rules().Make(kAttackElixir, Rules().BatchSize(kAttackElixir));
    ASSERT_EQ(made.size(), 6);
    // The count under the first elixir's id is six, so the whole batch shares that id.
    EXPECT_EQ(Bag().Count(made.front()->id), 6);
    EXPECT_EQ(Progress().alchemyTimes, 6);
    EXPECT_EQ(alchemy.exp, 6);
    EXPECT_EQ(Rules().GetMaxNum(kAttackElixir), 0);
}

}  // namespace
}  // namespace kelmora
