// A level-up on the hero screen of a late-game sect: from the release of the press to the end of its frame, in which
// the roster is written for the store. It has one 60 Hz frame, 16.7 ms, for it.
#include <benchmark/benchmark.h>

#include "LateSession.h"
#include "engine/ui/Ui.h"
#include "game/model/Elixir.h"
#include "game/model/Player.h"
#include "screens/heroes/panel/HeroPanel.h"
#include "screens/shell/GameManager.h"

namespace kelmora {
namespace {

constexpr int kLevel = 100;  // far from a bottleneck, so that every press takes one level
constexpr int kElixirsAtHand = 1000;

void LevelUpPress(benchmark::State& state) {
    LateSession session;
    Player& player = Player::Current();
    const auto hero = player.myHero.list.at(1);
    const auto elixir = ElixirBuilder::RandomElixir(ElixirType::Exp, Elixir::kMaxLevel);
    player.myInventory.Add(*elixir, kElixirsAtHand);
    hero->SetLevel(kLevel);
    GameManager::gm->currentHero = hero;
    session.Enter(HeroPanel::kScene);
    const Vec2 button = Widget(*Engine::Current().FindActive("Upgrade"))->CanvasRect().Center();

    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        hero->level = kLevel;
        Ui::Current().PointerDown(button);
        session.RunFrames();
        state.ResumeTiming();

        Ui::Current().PointerUp(button);
        session.RunFrames();

        state.PauseTiming();
        if (hero->level != kLevel + 1) state.SkipWithError("the press took no level");
        if (player.myInventory.Count(elixir->id) < kElixirsAtHand / 2) player.myInventory.Add(*elixir, kElixirsAtHand);
        session.RunFrames();
        state.ResumeTiming();
    }
}
BENCHMARK(LevelUpPress)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelmora
