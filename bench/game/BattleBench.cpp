// A skipped battle is resolved between two frames, so the longest one has to fit into one: two full teams of the last
// level, with health enough that all 15 rounds are fought, every skill, state and talent included.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "game/battle/fight/Wave.h"
#include "support/game/LateGame.h"

namespace kelmora {
namespace {

// Blows of the last level take a few million; this outlasts 15 rounds of them.
constexpr float kEndlessHealth = 1e12f;

HeroTeam LateTeam() {
    HeroTeam team;
    for (auto& hero : team) hero = LateGame::MakeHero();
    return team;
}

void SkippedBattle(benchmark::State& state) {
    ManualClock clock{0};
    Engine engine{clock, 1};
    const HeroTeam left = LateTeam();
    const HeroTeam right = LateTeam();
    Attr endurance;
    endurance.health = kEndlessHealth;

    BattlePresenter blank;
    int rounds = 0;
    for (auto _ : state) {
        Wave wave(blank);
        wave.field.BuildSide(BattleSide::Left, left, endurance);
        wave.field.BuildSide(BattleSide::Right, right, endurance);
        wave.HandleSkip();
        while (!wave.IsOver()) wave.Advance(1.0 / 60);
        rounds = wave.CurrentRound();
        benchmark::DoNotOptimize(wave.field.IsWin());
    }
    state.counters["rounds"] = rounds;
}
BENCHMARK(SkippedBattle)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelmora
