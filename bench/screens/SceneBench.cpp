// Every scene change of a late-game sect, from the press to the new scene's first whole picture: its two frames (the
// one that builds it and the one that starts and paints it) have 100 ms between them. The counter first_ms is the
// change with nothing cached yet, when the scene's pictures are first read from disk.
#include <chrono>

#include <benchmark/benchmark.h>

#include "LateSession.h"
#include "screens/battle/Adventure.h"
#include "screens/battle/BattleArray.h"
#include "screens/battle/Tower.h"
#include "screens/battle/Trial.h"
#include "screens/battle/combat/CombatSystem.h"
#include "screens/economy/gathering/ResourceArea.h"
#include "screens/goals/GuideView.h"
#include "screens/heroes/Follower.h"
#include "screens/heroes/panel/HeroPanel.h"
#include "screens/home/Home.h"
#include "screens/shell/GameManager.h"
#include "support/game/LateGame.h"

namespace kelmora {
namespace {

using FrameClock = std::chrono::steady_clock;

// What the screen that leads to a scene leaves on the manager.
void PrepareFor(std::string_view scene) {
    GameManager& manager = *GameManager::gm;
    if (scene == HeroPanel::kScene) manager.currentHero = Player::Current().myHero.list.at(1);
    if (scene == CombatSystem::kScene) {
        HeroTeam enemies;
        std::ranges::generate(enemies, LateGame::MakeHero);
        manager.enemyTeam = enemies;
        manager.battleType = BattleType::Fight;
    }
}

void SceneChange(benchmark::State& state, std::string_view scene) {
    LateSession session;
    // Home is reached from another scene; all the others from Home.
    const std::string_view from = scene == Home::kScene ? Follower::kScene : Home::kScene;
    bool first = true;
    for ([[maybe_unused]] auto iteration : state) {
        session.Enter(from);
        PrepareFor(scene);

        const auto start = FrameClock::now();
        session.Enter(scene);
        const double seconds = std::chrono::duration<double>(FrameClock::now() - start).count();
        state.SetIterationTime(seconds);
        if (std::exchange(first, false)) state.counters["first_ms"] = seconds * 1e3;
        if (Engine::Current().SceneName() != scene) state.SkipWithError("the scene did not open");
    }
}

void Scenes(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(SceneChange, Home, Home::kScene)->Apply(Scenes);
BENCHMARK_CAPTURE(SceneChange, Follower, Follower::kScene)->Apply(Scenes);
BENCHMARK_CAPTURE(SceneChange, HeroPanel, HeroPanel::kScene)->Apply(Scenes);
BENCHMARK_CAPTURE(SceneChange, BattleArray, BattleArray::kScene)->Apply(Scenes);
BENCHMARK_CAPTURE(SceneChange, Adventure, Adventure::kScene)->Apply(Scenes);
BENCHMARK_CAPTURE(SceneChange, Trial, Trial::kScene)->Apply(Scenes);
BENCHMARK_CAPTURE(SceneChange, Tower, Tower::kScene)->Apply(Scenes);
BENCHMARK_CAPTURE(SceneChange, Combat, CombatSystem::kScene)->Apply(Scenes);
BENCHMARK_CAPTURE(SceneChange, ResourceArea, ResourceArea::kScene)->Apply(Scenes);
BENCHMARK_CAPTURE(SceneChange, Guide, GuideView::kScene)->Apply(Scenes);

}  // namespace
}  // namespace kelmora
