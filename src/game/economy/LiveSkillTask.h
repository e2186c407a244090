// The heroes who are out gathering. Each task pays a handful of materials every ten minutes while the game runs, and
// once per launch all of them catch up on the time it was closed. It lives beside the Player, on the manager's object.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/Enums.h"
#include "game/model/Player.h"

namespace kelmora {

class LiveSkillTaskItem final : public BaseEntity {
public:
    KELMORA_RECORD(LiveSkillTaskItem, BaseEntity, liveSkillType, liveSkillLevel, heroId, startTime, incomeTime,
                   interval, addition)

    // Starts now.
    LiveSkillTaskItem();

    LiveSkillType liveSkillType = LiveSkillType::Woodcutting;
    int liveSkillLevel = 1;  // the tier
    std::string heroId;
    EncryptLong startTime;   // only stored
    EncryptLong incomeTime;  // the device's time of the last payment
    EncryptLong interval;    // seconds between payments
    float addition = 0;      // the share by which a favoured hero brings more

    // 0 once a payment is due.
    std::int64_t SecondsToIncome() const;

    void AfterRead() override;
};

using GatheringTaskPtr = std::shared_ptr<LiveSkillTaskItem>;
using GatheringTasks = std::vector<GatheringTaskPtr>;

class LiveSkillTask final : public Component {
public:
    static constexpr int kIncomeInterval = 10 * 60;
    static constexpr int kMaxOfflineInterval = 4 * 60 * 60;

    LiveSkillTask() = default;
    LiveSkillTask(const LiveSkillTask&) = delete;

    GatheringTasks tasks;  // in the order they were started

    // Those of one skill, at any tier.
    GatheringTasks TasksOf(LiveSkillType type) const;
    // Null for a hero who is not gathering.
    GatheringTaskPtr TaskOfHero(std::string_view heroId) const;

    void AddTask(const GatheringTaskPtr& task);
    // Nothing is paid for the part of an interval that has run.
    void RemoveTask(const GatheringTaskPtr& task);

    // Rolls one payment without crediting it: the two materials of the tier, and with luck a talisman or two.
    static ItemList GetIncome(const LiveSkillTaskItem& task);
    // The same for several payments, merged into `merged`.
    static void MergeIncomes(ItemList& merged, const LiveSkillTaskItem& task, int payments);

private:
    void Awake() override { Init(); }
    void Start() override { StartRoutine(CheckTime()); }

    void Init();
    void StoreTask() const;
    Routine CheckTime();
    Routine StartLiveSkill(GatheringTaskPtr task);
    void CheckIncome(LiveSkillTaskItem& task) const;
    ItemList GetOfflineIncome() const;
    void ShowOfflineIncome() const;

    Handle<Player> player_;
};

}  // namespace kelmora
