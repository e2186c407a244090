/*
 * Tells the engine which economy screens exist: ResourceArea as a scene, the popups as templates.
 */
#include "screens/economy/EconomyScreens.h"

#include "screens/economy/ResolvePopup.h"
#include "screens/economy/fortune/MoneyTreePopup.h"
#include "screens/economy/gathering/HeroList.h"
#include "screens/economy/gathering/LiveSkillExpPopup.h"
#include "screens/economy/gathering/LiveSkillPopup.h"
#include "screens/economy/gathering/ResourceArea.h"
#include "screens/economy/invasion/InvadePopup.h"
#include "screens/economy/market/ShopPopup.h"
#include "screens/economy/market/WelfarePopup.h"
#include "screens/economy/recruit/LibraryPopup.h"
#include "screens/economy/recruit/RecruitPopup.h"
#include "screens/economy/recruit/RecruitResult.h"
#include "screens/economy/travel/TravelPopup.h"
#include "screens/economy/workshop/CraftingPopup.h"
#include "screens/shell/Registry.h"

namespace kelmora {

// The types are template arguments, so a new screen needs both its header above and a place in one
// of these lists. The popups each bring a kTemplate name and a static Build for this.
void RegisterEconomyScreens(Engine& engine) {
    RegisterScenes<ResourceArea>(engine);
    // HeroList is listed although LiveSkillPopup is what opens it: a popup opened from another
    // popup is registered like the rest.
    RegisterTemplates<LiveSkillPopup, HeroList, LiveSkillExpPopup, CraftingPopup>(engine);
    RegisterTemplates<ResolvePopup>(engine);
    RegisterTemplates<RecruitPopup, RecruitResult, LibraryPopup, MoneyTreePopup>(engine);
    RegisterTemplates<TravelPopup, WelfarePopup, ShopPopup>(engine);
    RegisterTemplates<InvadePopup>(engine);
}

}  // namespace kelmora
