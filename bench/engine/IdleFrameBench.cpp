// Waiting is free: a frame costs the same however many objects stand idle and however many routines wait.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"

namespace kelmora {
namespace {

class Sleeper : public Component {
public:
    explicit Sleeper(int routines) : routines_(routines) {}

private:
    void Start() override {
        constexpr double kForEver = 1e12;
        for (int i = 0; i < routines_; ++i) After(kForEver, [] {});
    }

    int routines_;
};

void IdleFrame(benchmark::State& state) {
    const ManualClock clock(0);
    Engine engine(clock);
    const auto objects = static_cast<int>(state.range(0));
    const auto routinesEach = static_cast<int>(state.range(1) / objects);
    for (int i = 0; i < objects; ++i) engine.Root().AddChild("Idle").AddComponent<Sleeper>(routinesEach);
    engine.Tick(0);

    for (auto _ : state) engine.Tick(1.0 / 60);
}
BENCHMARK(IdleFrame)->ArgNames({"objects", "routines"})->Args({50, 100})->Args({5000, 10000});

}  // namespace
}  // namespace kelmora
