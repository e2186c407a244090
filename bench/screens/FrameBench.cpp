// The game's own work in one frame of a late-game sect: its routines, updates, layout and drawing calls, up to the
// renderer. Each frame is timed by itself, and the 99th percentile has an eighth of a 60 Hz frame, 2 ms. The Painted
// runs add the painter's share (batches, glyphs and pictures, first read from disk as they first appear) to see what
// a first battle costs before anything is cached.
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "LateSession.h"
#include "screens/battle/combat/CombatSystem.h"
#include "screens/shell/GameManager.h"
#include "support/game/LateGame.h"

namespace kelmora {
namespace {

using FrameClock = std::chrono::steady_clock;

// About two minutes of play at 60 Hz: enough frames for the slowest one in a hundred to mean something.
constexpr int kFrames = 6000;

// Takes the drawing calls and only counts them.
class CountingRenderer final : public Renderer {
public:
    void SetClip(const std::optional<Rect>&) override {}
    void DrawQuad(const Affine&, const Quad&) override { ++calls; }
    void DrawGlyph(const Affine&, const Glyph&) override { ++calls; }

    std::size_t calls = 0;
};

class FrameTimes {
public:
    explicit FrameTimes(benchmark::State& state) : state_(state) { seconds_.reserve(kFrames); }
    FrameTimes(const FrameTimes&) = delete;
    FrameTimes& operator=(const FrameTimes&) = delete;

    ~FrameTimes() {
        if (seconds_.empty()) return;
        std::ranges::sort(seconds_);
        const auto at = [this](double share) {
            const auto index = static_cast<std::size_t>(share * static_cast<double>(seconds_.size() - 1));
            return seconds_[index] * 1e3;
        };
        state_.counters["p50_ms"] = at(0.5);
        state_.counters["p99_ms"] = at(0.99);
        state_.counters["max_ms"] = at(1);
    }

    template <class Frame>
    void Time(Frame&& frame) {
        const auto start = FrameClock::now();
        frame();
        const double seconds = std::chrono::duration<double>(FrameClock::now() - start).count();
        seconds_.push_back(seconds);
        state_.SetIterationTime(seconds);
    }

private:
    benchmark::State& state_;
    std::vector<double> seconds_;
};

benchmark::Counter CallsPerFrame(const CountingRenderer& renderer) {
    return {static_cast<double>(renderer.calls), benchmark::Counter::kAvgIterations};
}

void RunFrame(LateSession& session, CountingRenderer* renderer) {
    if (renderer) {
        session.RunFrame(*renderer);
    } else {
        session.RunFrames();
    }
}

void HomeFrame(benchmark::State& state, bool painted) {
    LateSession session;
    CountingRenderer renderer;
    FrameTimes times(state);
    for ([[maybe_unused]] auto iteration : state) times.Time([&] { RunFrame(session, painted ? nullptr : &renderer); });
    if (!painted) state.counters["calls"] = CallsPerFrame(renderer);
}
BENCHMARK_CAPTURE(HomeFrame, OwnWork, false)->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(HomeFrame, Painted, true)->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// A duel of two late-game teams, watched at the speed the player sees it; each new one starts where the last ended.
void BattleFrame(benchmark::State& state, bool painted) {
    LateSession session;
    const auto enterBattle = [&session] {
        HeroTeam enemies;
        std::ranges::generate(enemies, LateGame::MakeHero);
        GameManager::gm->enemyTeam = enemies;
        GameManager::gm->battleType = BattleType::Fight;
        session.Enter(CombatSystem::kScene);
    };
    enterBattle();

    CountingRenderer renderer;
    FrameTimes times(state);
    int battles = 1;
    for ([[maybe_unused]] auto iteration : state) {
        times.Time([&] { RunFrame(session, painted ? nullptr : &renderer); });
        if (Engine::Current().FindActive("ResultWrapper")) {
            state.PauseTiming();
            enterBattle();
            ++battles;
            state.ResumeTiming();
        }
    }
    state.counters["battles"] = battles;
    if (!painted) state.counters["calls"] = CallsPerFrame(renderer);
}
BENCHMARK_CAPTURE(BattleFrame, OwnWork, false)->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BattleFrame, Painted, true)->UseManualTime()->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelmora
