/*
 * Supplies the functions that run when a home button is pressed and the two constant tables that
 * pair them with buttons. The openers are templates, so a popup type, panel name or workshop kind
 * is fixed at compile time and each one is a plain function pointer that a constexpr table can
 * hold.
 */
#include "screens/home/HomeDoors.h"

#include <array>

#include "screens/economy/ResolvePopup.h"
#include "screens/economy/hall/HallSystem.h"
#include "screens/economy/invasion/InvadePopup.h"
#include "screens/economy/market/ShopPopup.h"
#include "screens/economy/market/WelfarePopup.h"
#include "screens/economy/recruit/LibraryPopup.h"
#include "screens/economy/recruit/RecruitPopup.h"
#include "screens/economy/workshop/CraftingPopup.h"
#include "screens/goals/AchievementPopup.h"
#include "screens/heroes/InventoryPopup.h"
#include "screens/online/ChatPopup.h"
#include "screens/online/EmailPopup.h"
#include "screens/online/RankPopup.h"

namespace kelmora::HomeDoors {
namespace {

// Each press makes a new copy of the popup's template.
template <class Popup>
void Open() {
    OpenPopup<Popup>();
}

// A panel belongs to the scene, and is only shown and hidden.
template <std::string_view const& kPanel>
void Show() {
    // The name is taken by reference because std::string_view cannot itself be the type of a
    // template parameter, so it has to be an object with static storage, such as kNoticePanel.
    Canvas()[kPanel].Show();
}

template <LiveSkillType kSkill>
void OpenWorkshop() {
    // Both workshop buttons open the same popup class, and this field tells them apart.
    OpenPopup<CraftingPopup>().liveSkillType = kSkill;
}

void OpenBag() {
    // Held by reference so that the flags reach the opened popup and not a copy of it.
    auto& bag = OpenPopup<InventoryPopup>();
    bag.showTips = bag.showOpt = true;
}

constexpr auto kBuildingRows = std::to_array<Building>({
    {"LibraryBtn", "Home/Library", "藏书阁", {56, 249}, 295, Open<LibraryPopup>},
    {"InvadeBtn", "Home/Watchtower", "哨塔", {351, 256}, 303, Open<InvadePopup>},
    {"HallBtn", "Home/Hall", "议事厅", {203, 244}, 287, Show<HallSystem::kPanel>},
    {"AlchemyBtn", "Home/Alchemy", "炼丹房", {88, 397.5f}, 427, OpenWorkshop<LiveSkillType::Alchemy>},
    {"CraftingBtn", "Home/Forge", "炼器坊", {318, 393.5f}, 433, OpenWorkshop<LiveSkillType::Crafting>},
    {"RecruitBtn", "Home/Gate", "聚仙台", {203, 487}, 517, Open<RecruitPopup>},
    {"ShopBtn", "Home/Market", "坊市", {68, 540.5f}, 563, Open<ShopPopup>},
    {"ResolveBtn", "Home/Pool", "紫灵府", {338, 543.5f}, 567, Open<ResolvePopup>},
});

constexpr auto kMenuRows = std::to_array<Menu>({
    {"WelfareBtn", "Icons/Menu/Welfare", "福利", {30, 100}, Open<WelfarePopup>},
    {"AchievementBtn", "Icons/Menu/Achievement", "成就", {276, 82}, Open<AchievementPopup>},
    {"RankBtn", "Icons/Menu/Rank", "排行", {326, 82}, Open<RankPopup>},
    {"EmailBtn", "Icons/Menu/Mail", "邮件", {376, 82}, Open<EmailPopup>},
    {"WxMpBtn", "Icons/Menu/Notice", "公告", {376, 140}, Show<kNoticePanel>},
    {"ChatBtn", "Icons/Menu/Chat", "聊天", {322, 620}, Show<ChatPopup::kPanel>},
    {"InventoryBtn", "Icons/Menu/Bag", "背包", {374, 620}, OpenBag},
});

}  // namespace

// The extern declarations in the header give these const spans external linkage; without them they
// would be private to this file. They view arrays with static storage, and constinit makes the
// compiler prove that they are set before any code runs.
constinit const std::span<const Building> kBuildings = kBuildingRows;
constinit const std::span<const Menu> kMenus = kMenuRows;

}  // namespace kelmora::HomeDoors
