/*
 * Drives the shell's widgets as a player would: a slot or list is put on the canvas or a popup is
 * opened, then named buttons or points are pressed, and the visible texts, sprites or stored JSON
 * are checked. Each test starts from a created player in the home view. Widgets are often set up
 * after they are created, so a step or a press has to run before their look is read.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "game/model/EquipmentBuilder.h"
#include "game/model/Goods.h"
#include "screens/shell/kit/ObjectPool.h"
#include "screens/shell/theme/Node.h"
#include "screens/shell/widgets/AttrPanel.h"
#include "screens/shell/widgets/DescTip.h"
#include "screens/shell/widgets/InventoryItemSlot.h"
#include "support/screens/ScreenFixture.h"

namespace kelmora {
namespace {

using testing::HasSubstr;
using testing::IsSupersetOf;

class WidgetsTest : public ScreenFixture {
protected:
    WidgetsTest() {
        CreatePlayer();
        Enter("Home");
        // The home view points at the first quest, which is done; a press on the open sky sets that aside, so that
        // the tutorial's mask lies over no slot of these tests.
        Tap({150, 118});
    }

    // "Tested" is the name that the tests click. They set flags on the returned slot after
    // Present, so these have to count at the press, not at the filling.
    InventoryItemSlot& AddSlot(ItemPtr item) {
        auto& slot = Node(Canvas()).ItemSlot("Tested").As<InventoryItemSlot>();
        slot.Present(std::move(item));
        return slot;
    }
    static MyInventory& Bag() { return Player::Current().myInventory; }
};

TEST_F(WidgetsTest, RowsAreReusedInOrderAndForgetWhatTheyWereBoundTo) {
    const Node list = Node(Canvas()).Group("List").Fill().AsColumn().With<ObjectPool>();
    list.TextButton("Row", "");
    auto& pool = list.As<ObjectPool>();
    std::vector<int> pressed;
    // `n` is copied into each handler, as the handler outlives the call that binds the row. Three
    // values give three children, the button made above among them.
    pool.ShowRows(list, std::array{1, 2, 3},
                  [&](Widget row, int n) { row.OnClick([&pressed, n] { pressed.push_back(n); }); });
    Click(list->ChildAt(2));

    pool.RemoveAllObj(list);
    EXPECT_EQ(pool.GetObj(list), Widget(list->ChildAt(0)));
    EXPECT_EQ(pool.GetObj(list), Widget(list->ChildAt(1)));
    EXPECT_FALSE(list->ChildAt(2).IsActiveSelf());
    EXPECT_EQ(list->ChildCount(), 3);
    // The second row was bound to 2. After the reset its press adds nothing, so `pressed` still
    // holds only the 3 from the third row.
    Click(list->ChildAt(1));
    EXPECT_THAT(pressed, testing::ElementsAre(3));
}

TEST_F(WidgetsTest, ALongPressOpensOneTooltipAndAShortOneNone) {
    InventoryItemSlot& slot = AddSlot(BuildItem(Jade()));
    slot.longPressable = true;
    const auto holdFor = [&](double seconds) {
        const int before = Canvas()->ChildCount();
        Ui::Current().PointerDown(kCanvasSize / 2);
        Wait(seconds);
        Ui::Current().PointerUp(kCanvasSize / 2);
        Wait(1);
        return Canvas()->ChildCount() - before;
    };
    EXPECT_EQ(holdFor(0.6), 1);
    Tap({5, 300});
    // A plain click opens a tooltip too, so that is switched off here and only the hold could open
    // one. 0.4 seconds are too short for it, while 0.6 were enough.
    slot.showTips = false;
    EXPECT_EQ(holdFor(0.4), 0);
}

TEST_F(WidgetsTest, AnEnergyElixirIsDrunkFromItsTooltipOrFromTheBar) {
    Bag().Add(EnergyElixir(EnergyElixir::kLarge), 2);
    AddSlot(Bag().list.front()).showOpt = true;
    Click("Tested");
    Click("Btn");
    EXPECT_THAT(Texts(), IsSupersetOf({"拥有 1", "300"}));

    Tap({5, 300});
    Click("Energy");
    // One elixir is left: it takes 300 to 400, and the other press finds none and gets the notice.
    Click("Energy");
    EXPECT_THAT(Texts(), IsSupersetOf({"400", "体力丹不足"}));
    EXPECT_TRUE(Bag().list.empty());
}

TEST_F(WidgetsTest, OnlyWhatThePlayerOwnsCanBeLockedAndTheLockIsSaved) {
    const auto piece = EquipmentBuilder::RandomEquipment(10);
    AddSlot(BuildItem(*piece));
    Click("Tested");
    EXPECT_FALSE(engine.FindActive("LockBtn"));

    Tap({5, 300});
    // The slot is not filled again. It keeps an item built from the same piece, and the lock
    // appears because ownership is settled when the tooltip opens.
    Bag().Add(BuildItem(piece));
    Click("Tested");
    Click("LockBtn");
    EXPECT_TRUE(engine.FindActive("Lock"));
    EXPECT_THAT(StoredJson("myInventoryList"), HasSubstr(R"("lockFlag":true)"));
}

// A hero's gear offers the opener's changes before the item's own strengthening, and only that one is gold.
TEST_F(WidgetsTest, ATooltipWithSeveralButtonsHasOneGoldOne) {
    auto& tip = OpenPopup<DescTip>();
    tip.showOpt = true;
    tip.item = BuildItem(*EquipmentBuilder::RandomEquipment(10));
    tip.BuildBtn("ChangeBtn", "更换", [] {});
    tip.BuildBtn("TakeOffBtn", "卸下", [] {});
    Step(2);
    const auto look = [this](std::string_view button) { return std::string(Find(button).As<Image>().SpritePath()); };
    EXPECT_EQ(look("ChangeBtn"), "UI/btn_jade");
    EXPECT_EQ(look("TakeOffBtn"), "UI/btn_jade");
    EXPECT_EQ(look("SubmitEnhancement"), "UI/btn_gold");
}

TEST_F(WidgetsTest, TheAssetBarAnnouncesAChangeOfPowerButNotItsFirstDraw) {
    EXPECT_FALSE(engine.FindActive("DynamicNum"));
    Player& player = Player::Current();
    player.myHero.SetBattleArray({player.myHero.Leader()});
    player.myAssetEvent.Raise();
    const std::string power = std::to_string(player.myHero.GetBattleArrayPower());
    // The gain equals the whole power, as the bar had counted nothing before: a leader worth 500
    // gives "战力 +500" beside "战力 500".
    EXPECT_THAT(Texts(), IsSupersetOf({"战力 +" + power, "战力 " + power}));
}

TEST_F(WidgetsTest, AttributesAreShownAsAmountsOrAsPercentages) {
    OpenPopup<AttrPanel>().attr = {.health = 12500.0f, .criticalStrike = 0.153f};
    Step();
    // The last label belongs to an attribute left unset, so the panel lists those too.
    EXPECT_THAT(Texts(), IsSupersetOf({"生命", "12500", "暴击", "15.3%", "最终减伤"}));
}

}  // namespace
}  // namespace kelmora
