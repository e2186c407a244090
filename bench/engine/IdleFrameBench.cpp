// Waiting is free: a frame costs the same however many objects stand idle and however many routines wait.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace kelmora {
namespace {

class Sleeper : public Component {
    void Start() override {
        constexpr double kForEver = 1e12;
        After(kForEver, [] {});
        After(kForEver, [] {});
    }
};

void IdleFrame(benchmark::State& state) {
    const ManualClock clock(0);
    Engine engine(clock);
    for (int i = 0; i < state.range(0); ++i) engine.Root().AddChild("Idle").AddComponent<Sleeper>();
    engine.Tick(0);

    for (auto _ : state) engine.Tick(1.0 / 60);
}
BENCHMARK(IdleFrame)->ArgName("objects")->Arg(50)->Arg(5000);

}  // namespace
}  // namespace kelmora
