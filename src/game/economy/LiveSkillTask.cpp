/*
 * Keeps the gathering tasks and pays them. Init loads the list, then CheckTime waits for a
 * confirmed clock and the home scene, pays for the time away and starts a polling routine for each
 * loaded task. A task added later gets its routine from AddTask. Regular and offline payments both
 * roll through GetIncome and both move the task's incomeTime, which is the one mark of what has
 * been paid. Changes to the list or to a timer are followed by StoreTask.
 */
#include "game/economy/LiveSkillTask.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "game/foundation/UtilRandom.h"
#include "game/foundation/UtilStore.h"
#include "game/model/RawMaterial.h"

namespace kelmora {
namespace {

constexpr std::string_view kStoreKey = "liveSkillTasks";
constexpr std::string_view kCatchUpScene = "Home";
constexpr double kCatchUpPollSeconds = 1;
constexpr double kIncomePollSeconds = 2;

// Before the tier and the hero add to them.
constexpr std::pair kMainYield{3, 5};
constexpr std::pair kSecondYield{1, 3};

struct RareFind {
    RawMaterialType material;
    float chance;
};

constexpr auto kRareFinds = std::to_array<RareFind>({
    {RawMaterialType::CraftingGold, 0.1f},
    {RawMaterialType::CraftingRed, 0.05f},
});

int RollYield(std::pair<int, int> range, const LiveSkillTaskItem& task) {
    // The tier adds half of itself, rounded down, so tier 1 adds nothing. At tier 5 a roll of 4
    // becomes 6, and a hero's addition of 0.4 brings 2 more, the fraction being dropped, for 8 in
    // all.
    const int plain = Util::RandomNum(range) + task.liveSkillLevel / 2;
    return plain + static_cast<int>(task.addition * static_cast<float>(plain));
}

void GainExp(const LiveSkillTaskItem& task, int exp) {
    LiveSkillUtil::Upgrade(LiveSkillUtil::GetLiveSkill(task.liveSkillType), exp);
}

}  // namespace

KELMORA_REGISTER(LiveSkillTaskItem);

LiveSkillTaskItem::LiveSkillTaskItem()
    : BaseEntity(kClass), startTime(DeviceNow()), incomeTime(DeviceNow()), interval(LiveSkillTask::kIncomeInterval) {}

std::int64_t LiveSkillTaskItem::SecondsToIncome() const {
    // The saturating sum keeps a huge stored time or interval from overflowing.
    return std::max<std::int64_t>(SaturatingAdd<std::int64_t>(incomeTime, interval) - DeviceNow(), 0);
}

void LiveSkillTaskItem::AfterRead() {
    liveSkillLevel = std::clamp(liveSkillLevel, 1, LiveSkillUtil::kMaxLevel);
    incomeTime = std::max<std::int64_t>(incomeTime, 0);
    addition = std::clamp(addition, 0.0f, 1.0f);
    // GetOfflineIncome divides by the interval, so 0 must not get past this point.
    if (interval <= 0) interval = LiveSkillTask::kIncomeInterval;
}

void LiveSkillTask::Init() {
    player_ = GetObject().Require<Player>();
    tasks = Util::GetStoreOr<GatheringTasks>(kStoreKey);
    // Tasks whose skill is not a gathering one or whose hero is gone are dropped. player_ has to
    // be set first, as the test looks the hero up. The shortened list reaches the store with the
    // next StoreTask.
    std::erase_if(tasks, [this](const GatheringTaskPtr& task) {
        return !task || !GatheringTables::IsGatheringSkill(task->liveSkillType) || !player_->myHero.Find(task->heroId);
    });
}

void LiveSkillTask::StoreTask() const {
    Util::SetStore(kStoreKey, tasks);
}

GatheringTasks LiveSkillTask::TasksOf(LiveSkillType type) const {
    GatheringTasks found = tasks;
    std::erase_if(found, [type](const GatheringTaskPtr& task) { return task->liveSkillType != type; });
    return found;
}

GatheringTaskPtr LiveSkillTask::TaskOfHero(std::string_view heroId) const {
    const auto found = std::ranges::find(tasks, heroId, &LiveSkillTaskItem::heroId);
    return found == tasks.end() ? nullptr : *found;
}

void LiveSkillTask::AddTask(const GatheringTaskPtr& task) {
    tasks.push_back(task);
    StoreTask();
    StartRoutine(StartLiveSkill(task));
}

void LiveSkillTask::RemoveTask(const GatheringTaskPtr& task) {
    // The task's routine is not stopped here; it ends itself at its next poll, when it no longer
    // finds the task in the list.
    std::erase(tasks, task);
    StoreTask();
}

ItemList LiveSkillTask::GetIncome(const LiveSkillTaskItem& task) {
    const auto [main, second] = GatheringTables::GetRawMaterials(task.liveSkillType, task.liveSkillLevel);
    ItemList income = {BuildItem(*main, RollYield(kMainYield, task)),
                       BuildItem(*second, RollYield(kSecondYield, task))};
    for (const RareFind& find : kRareFinds) {
        if (Util::IsHit(find.chance)) income.push_back(BuildItem(RawMaterialCatalogue::Get(find.material)));
    }
    return income;
}

void LiveSkillTask::MergeIncomes(ItemList& merged, const LiveSkillTaskItem& task, int payments) {
    // Each payment is rolled anew, so six payments are six separate chances of a rare find, not
    // one result times six.
    for (int paid = 0; paid < payments; ++paid) MergeItems(merged, GetIncome(task));
}

// The loaded tasks are not polled before the catch-up: a regular payment would forfeit the time away.
Routine LiveSkillTask::CheckTime() {
    do {
        co_await Seconds(kCatchUpPollSeconds);
    } while (!player_->IsTimeConfirmed() || Engine::Current().SceneName() != kCatchUpScene);

    ShowOfflineIncome();
    for (const GatheringTaskPtr& task : tasks) StartRoutine(StartLiveSkill(task));
}

Routine LiveSkillTask::StartLiveSkill(GatheringTaskPtr task) {
    while (true) {
        co_await Seconds(kIncomePollSeconds);
        // The routine owns a share of the task, so the pointer stays valid across the wait even
        // after the task has been removed.
        if (std::ranges::count(tasks, task) == 0) co_return;
        CheckIncome(*task);
    }
}

void LiveSkillTask::CheckIncome(LiveSkillTaskItem& task) const {
    // Until the time is confirmed nothing is paid, but the poll goes on, so a payment that is due
    // is only put off.
    if (!player_->IsTimeConfirmed() || task.SecondsToIncome() > 0) return;

    const ItemList income = GetIncome(task);
    player_->myInventory.Add(income);
    // Set to now and not to the due time, so a late poll makes one payment and the surplus seconds
    // do not count towards the next.
    task.incomeTime = DeviceNow();
    GainExp(task, 1);
    StoreTask();

    player_->liveSkillEvent.Raise(income);
    player_->notices.RedrawBadge(RedPointType::Crafting);
    player_->notices.RedrawBadge(RedPointType::Alchemy);
}

ItemList LiveSkillTask::GetOfflineIncome() const {
    const std::int64_t now = DeviceNow();
    ItemList merged;
    for (const GatheringTaskPtr& task : tasks) {
        // A clock that was set back gives 0 and not a negative time. Ten hours away count as four,
        // which is 14400 / 600 = 24 payments at the usual interval.
        const auto away = std::clamp<std::int64_t>(now - task->incomeTime, 0, kMaxOfflineInterval);
        MergeIncomes(merged, *task, static_cast<int>(away / task->interval));
        // The unpaid remainder carries over: 1500 seconds at an interval of 600 make 2 payments
        // and leave 300, so the next is due in 300 seconds.
        task->incomeTime = now - away % task->interval;
        GainExp(*task, static_cast<int>(away / kIncomeInterval));
    }
    StoreTask();
    return merged;
}

void LiveSkillTask::ShowOfflineIncome() const {
    // Nothing is granted or shown when no task had a full interval to its credit.
    if (const ItemList income = GetOfflineIncome(); !income.empty()) player_->Grant(income, "离线收益");
}

}  // namespace kelmora
