// The way of a battle text, planned as the field asks for it: one text against a crowded field, and a burst of ten on
// one figure. Both happen inside a battle frame.
#include <vector>

#include <benchmark/benchmark.h>

#include "screens/battle/combat/FieldPlan.h"
#include "screens/battle/combat/FloatingText.h"

namespace kelmora {
namespace {

constexpr Vec2 kWord{90, 22};
constexpr Vec2 kCrit{150, 31};

Vec2 Above(int owner) {
    const Vec2 home = FieldPlan::kHomes[owner % kTeamSize];
    return (owner < kTeamSize ? home : Vec2{kCanvasSize.x - home.x, home.y}) - Vec2{0, 52};
}

// About thirty texts on their way, a few on each figure, as in a late-game battle's busiest moments.
std::vector<FloatingCourse> CrowdedField() {
    std::vector<FloatingCourse> flying;
    for (int n = 0; n < 31; ++n) {
        const int owner = n % (2 * kTeamSize);
        flying.push_back(PlanFloatingText(owner, Above(owner), n % 3 == 0 ? kCrit : kWord, n * 0.02, flying));
    }
    return flying;
}

void PlanOneTextOnACrowdedField(benchmark::State& state) {
    const std::vector<FloatingCourse> flying = CrowdedField();
    double waited = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const FloatingCourse course = PlanFloatingText(0, Above(0), kCrit, 0.62, flying);
        benchmark::DoNotOptimize(course);
        waited = course.time - 0.62;
    }
    state.counters["flying"] = static_cast<double>(flying.size());
    state.counters["waited_ms"] = waited * 1e3;
}
BENCHMARK(PlanOneTextOnACrowdedField)->Unit(benchmark::kMicrosecond);

void PlanABurstOfTenOnOneFigure(benchmark::State& state) {
    const std::vector<FloatingCourse> crowd = CrowdedField();
    double last = 0;
    for ([[maybe_unused]] auto iteration : state) {
        std::vector<FloatingCourse> flying = crowd;
        for (int n = 0; n < 10; ++n) flying.push_back(PlanFloatingText(0, Above(0), kWord, 0.62, flying));
        last = flying.back().time - 0.62;
        benchmark::DoNotOptimize(flying);
    }
    state.counters["last_ms"] = last * 1e3;
}
BENCHMARK(PlanABurstOfTenOnOneFigure)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kelmora
