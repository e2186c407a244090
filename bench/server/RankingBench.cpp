// The rankings must cost the same however many teams an area has.
#include <benchmark/benchmark.h>

#include "server/Backend.h"
#include "support/server/ApiClient.h"

namespace kelmora::server {
namespace {

// Fills the area with state.range(0) teams before the timed loop, so only the viewer's requests
// are measured.
void Ranking(benchmark::State& state, const char* path) {
    const SystemClock clock;
    Backend backend({}, clock);
    // The fixed seed gives the same powers in each run, which keeps runs comparable.
    Random powers(1);
    for (int team = 0; team < state.range(0); ++team) {
        ApiClient player(Directly(backend), std::to_string(team));
        player.Login();
        player.Publish(powers.Range(1000, 100'000'000));
    }

    // The viewer logs in but publishes no team, so the ranking holds just the teams made above.
    ApiClient viewer(Directly(backend), "viewer");
    viewer.Login();
    for (auto _ : state) {
        if (viewer.Get(path).status != Status::Ok) state.SkipWithError("the list was refused");
    }
}
// Similar times for 100 and 10,000 teams show that the cost does not grow with the area.
BENCHMARK_CAPTURE(Ranking, ByPower, "/userBattleArray/listTopByPower")
    ->Arg(100)
    ->Arg(10'000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Ranking, ByIntegral, "/userBattleArray/listTopByIntegral")
    ->Arg(100)
    ->Arg(10'000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelmora::server
