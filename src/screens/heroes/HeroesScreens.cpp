/*
 * Registers the popups of this folder as templates and its two full screens as scenes.
 */
#include "screens/heroes/HeroesScreens.h"

#include "screens/heroes/Follower.h"
#include "screens/heroes/HeroDetailPopup.h"
#include "screens/heroes/HeroPopup.h"
#include "screens/heroes/ImprovePopup.h"
#include "screens/heroes/InventoryPopup.h"
#include "screens/heroes/panel/ExtendPopup.h"
#include "screens/heroes/panel/GrowthResult.h"
#include "screens/heroes/panel/HeroPanel.h"
#include "screens/shell/Registry.h"

namespace kelmora {

void RegisterHeroesScreens(Engine& engine) {
    // ImprovePopup itself is not listed, only EnhancementPopup and BookUpgradePopup, which each
    // bring their own DrawPreview.
    RegisterTemplates<InventoryPopup, HeroPopup, HeroDetailPopup, EnhancementPopup, BookUpgradePopup>(engine);
    RegisterTemplates<ExtendPopup, GrowthResult>(engine);
    RegisterScenes<Follower, HeroPanel>(engine);
}

}  // namespace kelmora
