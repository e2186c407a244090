#include "screens/home/Home.h"

#include "game/economy/EntrustBoard.h"
#include "game/online/Account.h"
#include "screens/home/HomeDoors.h"
#include "screens/shell/RedPointSystem.h"

namespace kelmora {

void Home::Start() {
    if (const auto scene = Account::PendingScene()) return LoadScene(*scene);

    // Drawn before anything can be pressed, and before the hall's badge looks at them.
    const EntrustBoard todays(Player::Current());

    for (const HomeDoors::Building& building : HomeDoors::kBuildings) Child(building.button).OnClick(building.open);
    for (const HomeDoors::Menu& menu : HomeDoors::kMenus) Child(menu.button).OnClick(menu.open);

    Player::Current().System<RedPointSystem>().Init();
}

}  // namespace kelmora
