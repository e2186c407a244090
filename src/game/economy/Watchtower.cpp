/*
 * Lets the player look for an invasion and go out to fight it. The current invasion lives in the
 * player's InvadeSystem, so BeginFight works only while one is set there, as after a successful
 * Search.
 */
#include "game/economy/Watchtower.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace kelmora::Watchtower {

Outcome<void> Search(Player& player) {
    auto& invasions = player.System<InvadeSystem>();
    invasions.CheckInvade();
    if (invasions.invadeInfo) return {};
    return Refusal{InvadeSystem::IsUsedUp() ? "今日敌人已经消灭光了" : "没有发现敌人踪迹"};
}

Outcome<HeroTeam> BeginFight(Player& player) {
    auto& invasions = player.System<InvadeSystem>();
    if (!invasions.invadeInfo) return Refusal{};

    player.gameProgress.Add(&GameProgress::invadeTimes);
    invasions.ResetTeam();
    return invasions.invadeInfo->team;
}

std::int64_t TotalPower(const InvadeInfo& invasion) {
    std::int64_t power = 0;
    for (const auto& invader : invasion.heroList) power += invader->Power();
    return power;
}

std::int64_t PreparationSecondsLeft(const InvadeInfo& invasion) {
    const std::int64_t now = DeviceNow();
    // Taking the later of due time and clock keeps the result from going negative: due at 1000, it
    // gives 100 at 900 and 0 at 1200.
    return std::max(SaturatingAdd(invasion.invadeTime, invasion.interval), now) - now;
}

}  // namespace kelmora::Watchtower
