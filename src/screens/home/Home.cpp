#include "screens/home/Home.h"

#include "game/economy/EntrustBoard.h"
#include "game/online/Account.h"
#include "screens/economy/workshop/CraftingPopup.h"
#include "screens/heroes/InventoryPopup.h"
#include "screens/shell/RedPointSystem.h"

namespace kelmora {
namespace {

struct Door {
    std::string_view button;
    std::string_view leadsTo;
};

// Each press makes a new copy of the template.
constexpr auto kPopups = std::to_array<Door>({
    {"RecruitBtn", "RecruitPopup"},
    {"EmailBtn", "EmailPopup"},
    {"ResolveBtn", "ResolvePopup"},
    {"ShopBtn", "ShopPopup"},
    {"LibraryBtn", "LibraryPopup"},
    {"InvadeBtn", "InvadePopup"},
    {"RankBtn", "RankPopup"},
    {"WelfareBtn", "WelfarePopup"},
    {"AchievementBtn", "AchievementPopup"},
});

// These belong to the scene, and are only shown and hidden.
constexpr auto kPanels = std::to_array<Door>({
    {"HallBtn", "HallPopup"},
    {"ChatBtn", "ChatPopup"},
    {"WxMpBtn", "WxMpPopup"},
});

}  // namespace

void Home::Start() {
    if (const auto scene = Account::PendingScene()) return LoadScene(*scene);

    // Drawn before anything can be pressed, and before the hall's badge looks at them.
    const EntrustBoard todays(Player::Current());

    for (const Door& door : kPopups) LinkToPopup(Child(door.button), std::string(door.leadsTo));
    for (const Door& door : kPanels) Child(door.button).OnClick([panel = Canvas()[door.leadsTo]] { panel.Show(); });
    Child("CraftingBtn").OnClick([] { OpenPopup<CraftingPopup>().liveSkillType = LiveSkillType::Crafting; });
    Child("AlchemyBtn").OnClick([] { OpenPopup<CraftingPopup>().liveSkillType = LiveSkillType::Alchemy; });
    Child("InventoryBtn").OnClick([] {
        auto& bag = OpenPopup<InventoryPopup>();
        bag.showTips = bag.showOpt = true;
    });

    Player::Current().System<RedPointSystem>().Init();
}

}  // namespace kelmora
