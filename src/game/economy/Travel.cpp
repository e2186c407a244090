/*
 * Keeps the trips as one stored list that each change loads, edits and writes back whole through
 * Store. A trip begins in Send, is marked complete by EndDue or EndAll, and is paid and erased by
 * Collect. Its awards are rolled at departure and kept with it, so levels gained on the way do not
 * change them.
 */
#include "game/economy/Travel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "game/foundation/UtilRandom.h"
#include "game/foundation/UtilStore.h"
#include "game/model/Goods.h"
#include "game/model/LevelConfig.h"
#include "game/model/SaturatingAdd.h"

namespace kelmora {
namespace {

constexpr int kPayPerRealm = 1000;
constexpr int kExpRounding = 100;
constexpr int kTripsPerLevel = 3;
constexpr float kElixirChance = 0.3f;
constexpr int kLastRealm = LevelConfig::GetStep(LevelConfig::maxLevel);

bool HasTrip(const TravelTasks& tasks, std::string_view heroId) {
    return std::ranges::find(tasks, heroId, &TravelTask::heroId) != tasks.end();
}

std::shared_ptr<TravelTask> StartTrip(const HeroInfo& hero) {
    auto task = std::make_shared<TravelTask>();
    task->heroId = hero.id;
    task->startTime = DeviceNow();
    task->interval = Travel::kTripSeconds;
    task->awardList = Travel::BuildAwardList(hero);
    return task;
}

}  // namespace

KELMORA_REGISTER(TravelTask);

// The start and interval may come from storage, where AfterRead bounds them only from below, so a
// plain sum could overflow.
std::int64_t TravelTask::SecondsLeft() const {
    return std::max<std::int64_t>(SaturatingAdd<std::int64_t>(startTime, interval) - DeviceNow(), 0);
}

void TravelTask::AfterRead() {
    startTime = std::max<std::int64_t>(startTime, 0);
    interval = std::max<std::int64_t>(interval, 0);
}

Travel::Travel(Player& player) : player_(player), openedAt_(DeviceNow()) {}

RefreshData Travel::GetRefreshData() {
    return RefreshData::Get("travelRefreshData", kMaxTimes);
}

ItemList Travel::BuildAwardList(const HeroInfo& hero) {
    const int realm = LevelConfig::GetStep(hero.level);
    const int pay = kPayPerRealm * (realm + 1);
    // Dividing before multiplying rounds the share down to a hundred. For a level worth 10,000 in
    // realm 2, 10,000 / 300 = 33 gives 3300; with pay of 3000 that makes 6300 experience and 3000
    // fairy stones.
    const int shareOfLevel = LevelConfig::GetLevelExp(hero.level) / (kTripsPerLevel * kExpRounding) * kExpRounding;

    ItemList awards = {BuildItem(DirectExp(), shareOfLevel + pay), BuildItem(FairyStone(), pay)};
    if (Util::IsHit(kElixirChance)) {
        awards.push_back(BuildItem(EnergyElixir(EnergyElixir::kSmall)));
    } else if (Util::IsHit(kElixirChance)) {
        awards.push_back(BuildItem(AdvanceElixir(std::min(realm + 1, kLastRealm))));
    }
    return awards;
}

// Trips of heroes who have left the roster are dropped, which frees their places. Collect relies
// on this when it uses the result of Find without a null check.
TravelTasks Travel::Tasks() const {
    auto tasks = Util::GetStoreOr<TravelTasks>(kStoreKey);
    std::erase_if(tasks, [this](const auto& task) { return !player_.myHero.Find(task->heroId); });
    return tasks;
}

bool Travel::IsAway(std::string_view heroId) const {
    return HasTrip(Tasks(), heroId);
}

Outcome<int> Travel::FreePlaces() const {
    const int leftToday = GetRefreshData().TimesLeft();
    if (leftToday < 1) return Refusal{"今日游历次数已用完"};
    const int places = kMaxNum - static_cast<int>(Tasks().size());
    if (places < 1) return Refusal{fmt::format("最多{}个弟子同时游历", kMaxNum)};
    return std::min(leftToday, places);
}

// Heroes who find no place, or are already away, are passed over without a refusal. New trips join
// `tasks` at once, so the limit counts them and a hero listed twice leaves once.
Outcome<> Travel::Send(const std::vector<std::shared_ptr<HeroInfo>>& heroes) const {
    if (!heroes.empty() && DeviceNow() < openedAt_) return Refusal{"系统时间异常，弟子暂时无法出发"};

    TravelTasks tasks = Tasks();
    RefreshData today = GetRefreshData();
    for (const auto& hero : heroes) {
        if (today.IsUsedUp() || std::ssize(tasks) >= kMaxNum || HasTrip(tasks, hero->id)) continue;
        today.CountOne();
        tasks.push_back(StartTrip(*hero));
        player_.gameProgress.Add(&GameProgress::travelTimes);
    }
    Store(tasks);
    return {};
}

void Travel::EndDue() const {
    if (!player_.IsTimeConfirmed()) return;

    const TravelTasks tasks = Tasks();
    bool ended = false;
    for (const auto& task : tasks) {
        // Trips already marked are skipped, so the list is stored and the badge redrawn only when
        // one has newly ended.
        if (task->completeFlag || !task->IsDue()) continue;
        task->completeFlag = ended = true;
    }
    if (ended) Store(tasks);
}

void Travel::EndAll() const {
    const TravelTasks tasks = Tasks();
    for (const auto& task : tasks) {
        // Without this, SecondsLeft would go on counting down for a trip already marked complete.
        task->interval = 0;
        task->completeFlag = true;
    }
    Store(tasks);
}

// The flag decides, not the clock, so a trip that is due pays nothing until EndDue has marked it.
// Experience goes straight to the hero who travelled and is absent from the returned list.
Outcome<ItemList> Travel::Collect() const {
    TravelTasks tasks = Tasks();
    if (std::ranges::none_of(tasks, &TravelTask::completeFlag)) return Refusal{"暂无可领取奖励"};

    ItemList awards;
    for (const auto& task : tasks) {
        if (!task->completeFlag) continue;
        for (const ItemPtr& item : task->awardList) {
            if (item->GetDetail<DirectExp>()) {
                player_.myHero.Find(task->heroId)->AddExp(item->count);
            } else {
                MergeItems(awards, {item});
            }
        }
    }
    player_.myInventory.Add(awards);
    std::erase_if(tasks, [](const auto& task) { return task->completeFlag; });
    Store(tasks);
    return awards;
}

void Travel::Store(const TravelTasks& tasks) const {
    Util::SetStore(kStoreKey, tasks);
    player_.notices.RedrawBadge(RedPointType::Travel);
}

}  // namespace kelmora
