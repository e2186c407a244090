// What the player decides about one gathering skill: who works at which tier, who is called back, and the speed-up
// that an ad buys. The tasks themselves belong to LiveSkillTask.
#pragma once

#include <memory>
#include <vector>

#include "game/economy/LiveSkillTask.h"
#include "game/foundation/Outcome.h"
#include "game/model/RefreshData.h"

namespace kelmora {

class Gathering {
public:
    static constexpr int kMaxTaskNum = 4;  // all tiers together
    static constexpr int kAdIncomeInterval = 60 * 60;

    Gathering(Player& player, LiveSkillType type) : player_(player), type_(type) {}

    LiveSkill& GetLiveSkill() const { return LiveSkillUtil::GetLiveSkill(type_); }
    GatheringTasks Tasks() const { return System().TasksOf(type_); }
    GatheringTasks TasksAt(int tier) const;
    bool IsFull() const { return std::ssize(Tasks()) >= kMaxTaskNum; }
    bool IsUnlocked(int tier) const { return tier >= 1 && tier <= GetLiveSkill().level; }
    // The tier of the first task, or else the highest that is open.
    int UsualTier() const;
    // One of everything that the tier can yield.
    ItemList Yields(int tier) const;

    bool IsFavoured(const HeroInfo& hero) const;
    // The share by which the hero would bring more.
    float AdditionOf(const HeroInfo& hero) const;
    // The whole roster: the favoured first, then the stronger.
    std::vector<std::shared_ptr<HeroInfo>> Candidates() const;

    // Ends the task that the hero had, unless it is this very one.
    Outcome<void> ExecTask(const HeroInfo& hero, int tier) const;
    // Fills the free places with idle heroes: the favoured first, then the better quality.
    Outcome<void> AssignAll(int tier) const;
    void Stop(const GatheringTasks& tasks) const;

    RefreshData SpeedUpsToday() const;
    Outcome<void> CanSpeedUp() const;
    // Pays an hour's income of every task, leaving their timers alone, and shows it. It answers no press: the ad's
    // reward comes when it comes.
    void SpeedUp() const;

private:
    LiveSkillTask& System() const { return player_.System<LiveSkillTask>(); }

    Player& player_;
    LiveSkillType type_;
};

// Spends one 天工开物 on any of the seven live skills.
Outcome<void> StudySkillExpBook(Player& player, LiveSkillType type);

}  // namespace kelmora
