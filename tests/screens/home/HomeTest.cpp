#include "game/economy/EntrustBoard.h"
#include "screens/shell/kit/View.h"
#include "support/screens/ScreenFixture.h"

namespace kelmora {
namespace {

class HomeTest : public ScreenFixture {
protected:
    HomeTest() { CreatePlayer(); }
};

TEST_F(HomeTest, EachDayHasItsEntrustsBeforeAnythingIsPressed) {
    EXPECT_FALSE(EntrustBoard::HasUnfinished());
    Enter("Home");
    EXPECT_TRUE(EntrustBoard::HasUnfinished());

    Enter("Follower");
    clock.Advance(24 * 60 * 60);
    EXPECT_FALSE(EntrustBoard::HasUnfinished());
    Enter("Home");
    EXPECT_TRUE(EntrustBoard::HasUnfinished());
}

// A fault in a press fails the test.
TEST_F(HomeTest, EveryDoorOpensItsPopupAndItsCloseButtonClosesIt) {
    constexpr std::pair<std::string_view, std::string_view> kDoors[] = {
        {"InventoryBtn", "InventoryPopup"}, {"CraftingBtn", "CraftingPopup"}, {"AlchemyBtn", "CraftingPopup"},
        {"RecruitBtn", "RecruitPopup"},     {"EmailBtn", "EmailPopup"},       {"ResolveBtn", "ResolvePopup"},
        {"ShopBtn", "ShopPopup"},           {"LibraryBtn", "LibraryPopup"},   {"InvadeBtn", "InvadePopup"},
        {"RankBtn", "RankPopup"},           {"WelfareBtn", "WelfarePopup"},   {"AchievementBtn", "AchievementPopup"},
        {"HallBtn", "HallPopup"},           {"ChatBtn", "ChatPopup"},         {"WxMpBtn", "WxMpPopup"},
        {"AvatarBtn", "SettingPopup"},      {"FairyStone", "MoneyTreePopup"},
    };
    for (const auto& [door, popup] : kDoors) {
        Enter("Home");
        Click(door);
        Object* const opened = engine.FindActive(popup);
        ASSERT_TRUE(opened) << door;
        Click(Widget(*opened)["CloseBtn"]);
        EXPECT_FALSE(engine.FindActive(popup)) << popup;
    }
}

// A book's tooltip in the bag opens the live skills over the bag: the bag's close button must not peek out beside the
// one that is on top.
TEST_F(HomeTest, TheLiveSkillsCoverTheCloseButtonOfTheBagTheyAreOpenedOver) {
    Enter("Home");
    Click("InventoryBtn");
    OpenPopup("LiveSkillExpPopup");
    Step(30);
    const Rect below = Find("InventoryPopup")["CloseBtn"]->CanvasRect();
    const Rect above = Find("LiveSkillExpPopup")["CloseBtn"]->CanvasRect();
    EXPECT_LE(above.x, below.x);
    EXPECT_LE(above.y, below.y);
    EXPECT_GE(above.Right(), below.Right());
    EXPECT_GE(above.Bottom(), below.Bottom());
}

}  // namespace
}  // namespace kelmora
