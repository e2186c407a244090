/*
 * Checks what the bag does with items that come in, go out and are read back from the store.
 * Incoming items merge into stacks, turn into balances, experience or heroes, or overflow into the
 * mail, and the fixture's notices record the mails, awards and toasts this causes. Changes reach
 * the store when the frame is stepped, so tests that look at stored text call Step first, while
 * Relaunch shows what a new session would load. The tests with planted text fix how much of a
 * damaged save must survive.
 */
#include <limits>

#include "engine/core/Log.h"
#include "game/model/Elixir.h"
#include "game/model/EquipmentBuilder.h"
#include "game/model/HeroBuilder.h"
#include "game/model/MyInventory.h"
#include "game/model/RawMaterial.h"
#include "support/game/PlayerFixture.h"

namespace kelmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using MyInventoryTest = PlayerFixture;

TEST_F(MyInventoryTest, StacksMergeInPlaceAndNewOnesComeFirst) {
    Bag().Add(EnhancementStone(), 5);
    Bag().Add(EnergyElixir(1), 1);
    // The new elixir goes to the front, while the stones join the stack already there: 5 + 3 = 8,
    // and it keeps its place at the end.
    Bag().Add({BuildItem(EnergyElixir(2), 2), BuildItem(EnhancementStone(), 3)});
    // A count of zero, a negative one and a null item are passed over. The -1 must not take a
    // stone from the stack.
    Bag().Add({BuildItem(Spirit(), 0), BuildItem(EnhancementStone(), -1), nullptr});
    EXPECT_THAT(Summary(Bag().list), ElementsAre("EnergyElixir x2", "EnergyElixir_1 x1", "EnhancementStone x8"));

    // The stack already holds 8, so a plain sum would overflow; the count stops at the largest
    // int.
    Bag().Add(EnhancementStone(), std::numeric_limits<int>::max());
    EXPECT_EQ(Bag().Count<EnhancementStone>(), std::numeric_limits<int>::max());
}

TEST_F(MyInventoryTest, AStackIsSharedNeitherWithItsAwardNorWithALookup) {
    const ItemList award = {BuildItem(StarStone(), 2)};
    // Granting the same list twice shows whether the bag took the award's own item as its stack.
    // If it had, the second grant would change the count in the notice already sent, which must
    // still read 2.
    player->Grant(award);
    player->Grant(award);
    // Get hands out a copy, so this 99 never reaches the bag. An item that is not held gives null.
    Bag().Get("StarStone")->count = 99;

    EXPECT_EQ(Bag().Count<StarStone>(), 4);
    ASSERT_EQ(notices.awards.size(), 2u);
    EXPECT_THAT(Summary(notices.awards[0].items), ElementsAre("StarStone x2"));
    EXPECT_EQ(Bag().Get("Spirit"), nullptr);
}

TEST_F(MyInventoryTest, AnAttachmentStacksByWhatItHoldsWhateverItsOwnId) {
    // The outer item carries no id. The stack is found through the detail inside, so both land
    // under StarStone.
    const auto attachment = FromJson<ItemPtr>(R"({"count":"2","detail":{"$type":"StarStone, Kelmora"}})");
    Bag().Add({attachment, attachment});
    EXPECT_THAT(Summary(Bag().list), ElementsAre("StarStone x4"));
}

TEST_F(MyInventoryTest, CurrenciesExperienceAndHeroesNeverStay) {
    Bag().Add({BuildItem(Jade(), 7), BuildItem(FairyStone(), 500), BuildItem(ContributeVal(), 30),
               BuildItem(DirectExp(), 60), BuildItem(HeroBuilder::RandomHero())});
    // The relaunch comes before the checks, so the balances, the level and the new hero must have
    // been saved as well as applied.
    Relaunch();

    EXPECT_THAT(Bag().list, IsEmpty());
    EXPECT_EQ(Asset().GetJade(), 7);
    EXPECT_EQ(Asset().GetFairyStone(), 500);
    EXPECT_EQ(Asset().GetContributeVal(), 30);
    // Level 1 costs 50 experience, so 60 makes level 2 with 10 left over.
    EXPECT_EQ(Leader()->level, 2);
    EXPECT_EQ(Leader()->exp, 10);
    EXPECT_EQ(Roster().list.size(), 2u);
}

TEST_F(MyInventoryTest, EquipmentAndBooksHaveRoomsOfTheirOwnAndOverflowIntoTheMail) {
    const Skill book(SkillType::Attack, ScopeUnit::All);
    FillBagWithEquipment();
    // The same book fills all the places, since books do not stack. No mail has gone out by then
    // although the bag holds both kinds up to the limit, because each kind is counted by itself.
    for (int i = 0; i < MyInventory::kMaxCapacity; ++i) Bag().Add(book);
    EXPECT_THAT(notices.mails, IsEmpty());

    const ItemPtr piece = BuildItem(Equipment());
    Bag().Add({piece, BuildItem(book), BuildItem(Spirit())});

    EXPECT_EQ(Bag().EquipmentCount(), 100);
    EXPECT_EQ(Bag().BookCount(), 100);
    // Stackable items are not held back by the two full rooms.
    EXPECT_EQ(Bag().Count<Spirit>(), 1);
    ASSERT_EQ(notices.mails.size(), 2u);
    // The mail holds the very item that was added, not a copy, so nothing of the piece is lost on
    // the way.
    EXPECT_EQ(notices.mails[0].item, piece);
    EXPECT_EQ(notices.mails[0].title, "包裹已满");
    EXPECT_EQ(notices.toasts, std::vector<std::string>(2, "包裹已满，物品已暂存在邮件中，请及时清理包裹"));
}

TEST_F(MyInventoryTest, AnItemThatTheMailboxRefusesStaysAboveTheLimit) {
    FillBagWithEquipment();
    // With the bag and the mailbox both full, keeping a piece too many is the only way not to lose
    // it. The limit of 100 can therefore be passed, and code that relies on it must allow for
    // that.
    notices.mailboxFull = true;
    const Equipment piece;
    Bag().Add(piece);
    Relaunch();

    EXPECT_TRUE(Bag().Has(piece.id));
    EXPECT_EQ(Bag().EquipmentCount(), 101);
    EXPECT_THAT(notices.toasts, IsEmpty());
}

TEST_F(MyInventoryTest, TakesAllThatIsAskedOrNothing) {
    const Equipment piece;
    Bag().Add({BuildItem(piece), BuildItem(Spirit(), 3), BuildItem(StarStone(), 2)});
    Step();

    EXPECT_FALSE(Bag().Spend<Spirit>(4));
    // A negative amount is refused, as it would otherwise add to the stack. Spending zero succeeds
    // even when no such item is held.
    EXPECT_FALSE(Bag().Spend<Spirit>(-1));
    EXPECT_TRUE(Bag().Spend<ExtendStone>(0));
    // Removing something that is not there fails without a word; only a stack that is too small
    // brings the toast below.
    EXPECT_FALSE(Bag().Remove("ExtendStone"));
    EXPECT_THAT(notices.toasts, IsEmpty());
    EXPECT_FALSE(Bag().Remove("Spirit", 4));
    EXPECT_THAT(notices.toasts, ElementsAre("元神碎片数量不足"));

    EXPECT_TRUE(Bag().Spend<Spirit>(2));
    EXPECT_TRUE(Bag().Remove("StarStone", 2));
    // A piece of equipment is no stack, so the count of 5 does not matter and the piece goes as a
    // whole.
    EXPECT_TRUE(Bag().Remove(piece.id, 5));
    Relaunch();
    EXPECT_THAT(Summary(Bag().list), ElementsAre("Spirit x1"));
}

TEST_F(MyInventoryTest, IsSavedInTheFrameOfTheChangeEvenWhenThePlayerEndsInIt) {
    Bag().Add(StarStone(), 3);
    // Nothing is written at the moment of the change; the save waits for the frame.
    EXPECT_EQ(StoredJson("myInventoryList"), "");

    // The player goes before the frame is stepped, and the pending save must still be written.
    player->GetObject().Destroy();
    Step();
    // The outer type is written as a .NET assembly-qualified name, while the detail carries the
    // short form. The count is a string but the quality and power are numbers.
    EXPECT_EQ(StoredJson("myInventoryList"),
              R"([{"id":"StarStone","count":"3",)"
              R"("type":"StarStone, Kelmora, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null",)"
              R"("detail":{"$type":"StarStone, Kelmora","id":"StarStone","name":"星魂石",)"
              R"("desc":"弟子进阶所需材料\n可通过<color=green>遣散弟子</color>获得","icon":"Icons/Common/StarStone",)"
              R"("quality":1,"addFlag":true,"lockFlag":false,"power":0}}])");
}

TEST_F(MyInventoryTest, EveryKindComesBackAsItself) {
    // The final true signs the piece with the leader's name, which is the author checked below.
    Bag().Add({BuildItem(EquipmentBuilder::RandomEquipment(EquipmentType::Ring, 90, ValueMode::Max, true)),
               BuildItem(ElixirBuilder::RandomElixir(ElixirType::Resist, 3), 4),
               BuildItem(RawMaterialCatalogue::Get(RawMaterialType::Conch, 2), 9), BuildItem(AdvanceElixir(5)),
               BuildItem(EnergyElixir(2)), BuildItem(LibraryTicket(kRedTicket)), BuildItem(SkillExpBook()),
               BuildItem(GoodsPackage(std::make_shared<FairyStone>(), 2))});
    const std::string before = ToJson(Bag().list);
    Relaunch();

    EXPECT_EQ(ToJson(Bag().list), before);
    ASSERT_EQ(Bag().EquipmentList().size(), 1u);
    EXPECT_EQ(Bag().EquipmentList()[0]->author, "玄枢子");
    EXPECT_EQ(Bag().EntriesOf(Goods::kClass).size(), 5u);
}

TEST_F(MyInventoryTest, DamagedEntriesCanStillBeShown) {
    PlantText("myInventoryList", R"([null, {"id":"a","detail":null},
        {"detail":{"$type":"AdvanceElixir, Kelmora","level":99}},
        {"detail":{"$type":"EnergyElixir, Kelmora","level":-4}},
        {"detail":{"$type":"Elixir, Kelmora","type":77,"level":"-9","quality":12}},
        {"detail":{"$type":"RawMaterial, Kelmora","level":2000000000}},
        {"detail":{"$type":"Equipment, Kelmora","fiveElement":9,"star":"2000000000","attr":{"attack":"1e30"}}}])");
    Relaunch();

    // Seven entries are planted and six stay. Each of them must have a detail, since the loop
    // follows the pointer without asking.
    ASSERT_EQ(Bag().list.size(), 6u);
    for (const ItemPtr& item : Bag().list) {
        const InventoryItemDetail& detail = *item->detail;
        // Quality and level are used for colours and texts, so a value out of range would show up
        // here as an exception.
        EXPECT_NO_THROW(Util::GetQualityColor(detail.quality) + detail.GetDesc() + detail.GetExt()) << detail.id;
        EXPECT_GE(detail.Power(), 0) << detail.id;
    }
}

TEST_F(MyInventoryTest, ADamagedStackBelowZeroHoldsNothingAndTakesWhatComes) {
    PlantText("myInventoryList",
              R"([{"id":"StarStone","count":"-5","detail":{"$type":"StarStone, Kelmora","id":"StarStone"}}])");
    Relaunch();
    EXPECT_EQ(Bag().Count<StarStone>(), 0);

    Bag().Add(StarStone(), 3);
    // The sum starts from zero and not from the stored -5, which would have left -2.
    EXPECT_EQ(Bag().Count<StarStone>(), 3);
}

// An entry of a kind that this version does not know, as a newer one or a damaged disk may leave.
TEST_F(MyInventoryTest, AnEntryThatCannotBeReadCostsTheBagNoOtherAndIsKeptAside) {
    // Has to exist before the relaunch, as the entry is logged while the bag is read.
    const LogCapture log;
    Bag().Add(StarStone(), 3);
    Bag().Add(EnhancementStone(), 2);
    Step();
    std::string stored = StoredJson("myInventoryList");
    // Position 1 is just behind the opening bracket, so the unknown entry comes first and
    // everything readable follows it.
    stored.insert(1, R"({"id":"Lantern_X","count":"1","detail":{"$type":"Lantern, Kelmora","id":"Lantern_X"}},)");
    PlantText("myInventoryList", stored);
    Relaunch();

    EXPECT_THAT(Summary(Bag().list), ElementsAre("EnhancementStone x2", "StarStone x3"));
    const std::string sideKey = "unreadable:" + Util::GetStoreKey("myInventoryList");
    // The whole text is kept, not just the entry that failed.
    EXPECT_EQ(store.Get(sideKey), stored);
    EXPECT_TRUE(log.Contains("Lantern_X"));

    // This saves the bag without the unknown entry. The next start then reads a sound list and
    // must leave the copy put aside as it is.
    Bag().Add(Spirit(), 1);
    Relaunch();
    EXPECT_THAT(Summary(Bag().list), ElementsAre("Spirit x1", "EnhancementStone x2", "StarStone x3"));
    EXPECT_EQ(store.Get(sideKey), stored);
}

TEST_F(MyInventoryTest, MergingAwardsLeavesTheirSourcesAlone) {
    const ItemList income = {BuildItem(Spirit(), 2), BuildItem(Jade(), 5), BuildItem(Spirit(), 1)};
    ItemList merged;
    MergeItems(merged, income);
    // A second merge shows whether the first one took the income's own items. Had it done so, the
    // first merge would have raised the source from 2 to 3, and the total would be 7 instead of 6.
    // Unlike in the bag, new kinds go to the end.
    MergeItems(merged, income);
    EXPECT_THAT(Summary(merged), ElementsAre("Spirit x6", "Jade x10"));
}

}  // namespace
}  // namespace kelmora
