/*
 * Hands the battle type and the enemies over to the scene "Combat" through GameManager. If the
 * formation equals an empty HeroTeam, the formation scene is loaded instead and a toast follows
 * there.
 */
#include "screens/battle/BattleEntry.h"

#include "engine/core/Engine.h"
#include "game/battle/ladders/Ladders.h"
#include "screens/battle/BattleArray.h"
#include "screens/battle/combat/CombatSystem.h"
#include "screens/shell/GameManager.h"

namespace kelmora {
namespace {

// A toast ends with its scene, so this one waits for the new scene.
Routine AskForFormation() {
    while (Engine::Current().SceneName() != BattleArray::kScene) co_await NextFrame();
    ShowToast("请先设置战斗阵容");
}

}  // namespace

bool CheckFormation() {
    if (Player::Current().myHero.GetBattleArray() != HeroTeam{}) return true;

    LoadScene(BattleArray::kScene);
    // Runs on the manager rather than on a screen, since the scene it waits for replaces the
    // current one.
    GameManager::gm->StartRoutine(AskForFormation());
    return false;
}

void EnterBattle(BattleType type, const HeroTeam& enemies) {
    if (!CheckFormation()) return;

    // Set before the load, as CombatSystem::Start builds its battle from these two fields.
    GameManager::gm->enemyTeam = enemies;
    GameManager::gm->battleType = type;
    LoadScene(CombatSystem::kScene);
}

void EnterLadder(BattleType ladder) {
    if (!CheckFormation()) return;
    if (const auto enemies = Ladders::NextEnemies(ladder); Report(enemies)) EnterBattle(ladder, *enemies);
}

}  // namespace kelmora
