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
TEST_F(HomeTest, EveryDoorOpensItsPopupOnceThatIsInTheGame) {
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
        const bool inTheGame = engine.HasTemplate(popup) || Canvas()->FindChild(popup);
        Click(door);
        EXPECT_EQ(engine.FindActive(popup) != nullptr, inTheGame) << door;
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
