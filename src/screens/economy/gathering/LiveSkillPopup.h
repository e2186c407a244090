// The gathering screen of one skill: its eight tiers, what the chosen one yields, and the heroes who work there, each
// with a countdown to the next income.
#pragma once

#include <vector>

#include "game/economy/Gathering.h"
#include "screens/shell/kit/ObjectPool.h"

namespace kelmora {

class LiveSkillPopup : public ObjectPool {
public:
    static constexpr std::string_view kTemplate = "LiveSkillPopup";
    static void Build(Node root);

    LiveSkillType liveSkillType = LiveSkillType::Woodcutting;
    Event<> change;  // a task was started or stopped here

private:
    struct Countdown {
        Widget label;
        GatheringTaskPtr task;
    };

    void Start() override;
    Gathering Rules() const { return {Player::Current(), liveSkillType}; }

    void UpdateView();
    void DrawButtons() const;
    void DrawTiers();
    void DrawWorkers();
    void SetPlaceholder(const std::shared_ptr<HeroInfo>& hero, const GatheringTaskPtr& task);
    void SetIncomeTimes() const;
    Routine CountDown();
    void LiveSkillTaskIncome(const ItemList& items);

    void ChooseHero();
    void Assign(const std::shared_ptr<HeroInfo>& hero);
    void AskToStop(const HeroInfo& hero, const LiveSkillTaskItem& task, std::function<void()> action);
    void AskToStopAll();
    // Asks first, and redraws after `action`.
    void Confirm(std::string question, std::function<void()> action);
    void AfterChange();
    void SpeedUp();
    void Explain() const;

    int currentLevel_ = 1;
    std::vector<Countdown> countdowns_;
};

}  // namespace kelmora
