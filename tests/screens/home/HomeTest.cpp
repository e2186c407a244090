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

}  // namespace
}  // namespace kelmora
