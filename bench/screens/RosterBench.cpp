// The two longest lists, from the press to their first whole picture. Each has three 60 Hz frames, 50 ms, for it.
#include <benchmark/benchmark.h>

#include "LateSession.h"
#include "screens/heroes/Follower.h"
#include "screens/heroes/InventoryPopup.h"

namespace kelmora {
namespace {

int RowsShown() {
    int shown = 0;
    for (const Object& row : Engine::Current().FindActive("Wrapper")->Children()) shown += row.IsActiveSelf();
    return shown;
}

void OpenRoster(benchmark::State& state) {
    LateSession session;
    for ([[maybe_unused]] auto iteration : state) {
        session.Enter(Follower::kScene);

        state.PauseTiming();
        state.counters["rows"] = RowsShown();
        session.Enter("Home");
        state.ResumeTiming();
    }
}
BENCHMARK(OpenRoster)->Unit(benchmark::kMillisecond);

void OpenFullBag(benchmark::State& state) {
    LateSession session;
    for ([[maybe_unused]] auto iteration : state) {
        auto& bag = OpenPopup<InventoryPopup>();
        bag.type = nullptr;
        session.RunFrames(2);

        state.PauseTiming();
        state.counters["rows"] = RowsShown();
        bag.Dismiss();
        session.RunFrames();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenFullBag)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelmora
