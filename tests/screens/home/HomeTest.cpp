#include "game/economy/EntrustBoard.h"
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

}  // namespace
}  // namespace kelmora
