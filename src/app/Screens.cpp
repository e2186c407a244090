/*
 * Passes the engine to each screen group's own registration function, so a new scene belongs in
 * its group and just a new group needs another call here.
 */
#include "app/Screens.h"

#include "screens/battle/BattleScreens.h"
#include "screens/economy/EconomyScreens.h"
#include "screens/goals/GoalsScreens.h"
#include "screens/heroes/HeroesScreens.h"
#include "screens/home/HomeScreens.h"
#include "screens/online/OnlineScreens.h"
#include "screens/shell/Registry.h"

namespace kelmora {

void RegisterScreens(Engine& engine) {
    RegisterShellScreens(engine);
    RegisterHeroesScreens(engine);
    RegisterEconomyScreens(engine);
    RegisterBattleScreens(engine);
    RegisterOnlineScreens(engine);
    RegisterGoalsScreens(engine);
    RegisterHomeScreens(engine);
}

}  // namespace kelmora
