// Every badge's rule, as a hub scene runs them all one frame after it opens. They have one 60 Hz frame, 16.7 ms.
#include <benchmark/benchmark.h>

#include "LateSession.h"
#include "game/model/Player.h"
#include "screens/shell/RedPointSystem.h"

namespace kelmora {
namespace {

void RebuildAllBadges(benchmark::State& state) {
    LateSession session;
    auto& badges = Player::Current().System<RedPointSystem>();
    for ([[maybe_unused]] auto iteration : state) {
        for (const RedPointType type : kEnumValues<RedPointType>) badges.Check(type);
    }
    int lit = 0;
    for (const RedPointType type : kEnumValues<RedPointType>) {
        const Object* const badge = RedPointSystem::GetRedPointObj(RedPointSystem::Tracks(type).back());
        lit += badge && badge->IsActiveSelf();
    }
    state.counters["lit"] = lit;
}
BENCHMARK(RebuildAllBadges)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kelmora
