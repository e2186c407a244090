#include "screens/battle/BattleEntry.h"

#include "game/battle/ladders/Ladders.h"
#include "screens/battle/BattleArray.h"
#include "screens/shell/GameManager.h"

namespace kelmora {

bool CheckFormation() {
    if (Player::Current().myHero.GetBattleArray() != HeroTeam{}) return true;

    ShowToast("请先设置战斗阵容");
    LoadScene(BattleArray::kScene);
    return false;
}

void EnterBattle(BattleType type, const HeroTeam& enemies) {
    if (!CheckFormation()) return;

    GameManager::gm->enemyTeam = enemies;
    GameManager::gm->battleType = type;
    LoadScene("Combat");
}

void EnterLadder(BattleType ladder) {
    if (!CheckFormation()) return;
    if (const auto enemies = Ladders::NextEnemies(ladder); Report(enemies)) EnterBattle(ladder, *enemies);
}

}  // namespace kelmora
