#include "screens/heroes/HeroesScreens.h"

#include "screens/heroes/Follower.h"
#include "screens/heroes/HeroDetailPopup.h"
#include "screens/heroes/HeroPopup.h"
#include "screens/heroes/ImprovePopup.h"
#include "screens/heroes/InventoryPopup.h"
#include "screens/shell/Registry.h"

namespace kelmora {

void RegisterHeroesScreens(Engine& engine) {
    RegisterTemplates<InventoryPopup, HeroPopup, HeroDetailPopup, EnhancementPopup, BookUpgradePopup>(engine);
    RegisterScenes<Follower>(engine);
}

}  // namespace kelmora
