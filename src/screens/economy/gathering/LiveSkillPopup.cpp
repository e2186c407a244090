/*
 * Runs the gathering screen of one live skill: the player picks a tier, sends heroes to it,
 * recalls them or speeds them up. Rules() answers what is allowed and carries out the changes, and
 * UpdateView then redraws everything for currentLevel_. Changes made by the player go through
 * AfterChange, which also raises an event for whoever listens; income that arrives meanwhile only
 * redraws. Between redraws a routine refreshes the countdowns each second, using the labels that
 * DrawWorkers collected.
 */
#include "screens/economy/gathering/LiveSkillPopup.h"

#include <algorithm>

#include "engine/ui/ScrollView.h"
#include "game/foundation/UtilText.h"
#include "game/model/RawMaterial.h"
#include "game/online/AdSystem.h"
#include "screens/economy/gathering/GatheringWorker.h"
#include "screens/economy/gathering/HeroList.h"
#include "screens/economy/gathering/LiveSkillLevel.h"
#include "screens/shell/GameManager.h"
#include "screens/shell/widgets/InventoryItemSlot.h"

namespace kelmora {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;

// Exactly 60 still reads "60秒后收益", while 61 becomes "1分1秒后收益".
std::string CountdownText(std::int64_t seconds) {
    if (seconds <= kMinute) return fmt::format("{}秒后收益", seconds);
    return fmt::format("{}分{}秒后收益", seconds / kMinute, seconds % kMinute);
}

}  // namespace

void LiveSkillPopup::Start() {
    // Set before anything is drawn, since the yields, workers and lit tab all depend on it.
    currentLevel_ = Rules().UsualTier();
    Child("Title").SetText(std::string(EnumUtil::GetName(liveSkillType)));
    Child("Banner").SetSprite(fmt::format("ResourceArea/{}Banner", EnumName(liveSkillType)));

    Child("AddAllBtn").OnClick([this] {
        if (Report(Rules().AssignAll(currentLevel_))) AfterChange();
    });
    Child("AddBtn").OnClick([this] { ChooseHero(); });
    Child("AdBtn").OnClick([this] { SpeedUp(); });
    Child("RemoveAllBtn").OnClick([this] { AskToStopAll(); });
    Child("Help").OnClick([this] { Explain(); });
    Player::Current().liveSkillEvent.Subscribe(*this, [this](const ItemList& items) { LiveSkillTaskIncome(items); });

    UpdateView();
    StartRoutine(CountDown());
    // The first tier leaves the strip where it is; a higher one scrolls by its share of kMaxLevel,
    // the last tier giving 1.
    if (currentLevel_ > 1) {
        Child("Tiers").As<ScrollView>().SetNormalizedPosition(static_cast<float>(currentLevel_) /
                                                              LiveSkillUtil::kMaxLevel);
    }
}

void LiveSkillPopup::UpdateView() {
    LiveSkillLevel::Draw(Child("LevelInfo"), liveSkillType);
    DrawButtons();
    DrawTiers();
    ShowRows(Child("Result"), Rules().Yields(currentLevel_), [](Widget row, const ItemPtr& item) {
        auto& slot = row.As<InventoryItemSlot>();
        slot.showTips = true;
        slot.SetItem(item);
    });
    DrawWorkers();
}

void LiveSkillPopup::DrawButtons() const {
    const Gathering rules = Rules();
    const size_t working = rules.Tasks().size();
    const RefreshData speedUps = rules.SpeedUpsToday();
    // The adding buttons and the one that stops all never show together: the latter takes over
    // once no more heroes fit.
    Child("AddAllBtn").Show(!rules.IsFull());
    Child("AddBtn").Show(!rules.IsFull()).SetText(fmt::format("添加({}/{})", working, Gathering::kMaxTaskNum));
    Child("AdBtn").Show(working > 0).SetText(fmt::format("加速({}/{})", speedUps.currentTimes, speedUps.maxTimes));
    Child("RemoveAllBtn").Show(rules.IsFull());
}

void LiveSkillPopup::DrawTiers() {
    const Widget strip = Child("LevelWrapper");
    RemoveAllObj(strip);
    for (int tier = 1; tier <= LiveSkillUtil::kMaxLevel; ++tier) {
        const size_t working = Rules().TasksAt(tier).size();
        const Widget tab = GetObj(strip).SetSelected(tier == currentLevel_);
        // The number of workers is added only when there are some: tier 3 reads "三阶(2)" with two
        // at work and "三阶" with none.
        tab.SetText(Util::GetChineseNum(tier) + "阶" + (working > 0 ? fmt::format("({})", working) : ""));
        tab["Lock"].Show(!Rules().IsUnlocked(tier));
        tab.OnClick([this, tier] {
            // Asked again at the tap, so a tier unlocked since the last drawing opens even if its
            // tab still shows the lock.
            if (!Rules().IsUnlocked(tier)) return;
            currentLevel_ = tier;
            UpdateView();
        });
    }
}

void LiveSkillPopup::DrawWorkers() {
    RemoveAllObj(Child("HeroWrapper"));
    RemoveAllObj(Child("Crew"));
    // The countdowns point at labels in the rows just given back, so they must go along with them,
    // or the next tick would write to rows that are in the pool or reused.
    countdowns_.clear();
    for (const GatheringTaskPtr& task : Rules().TasksAt(currentLevel_)) {
        const auto hero = Player::Current().myHero.Find(task->heroId);
        // A task whose hero is no longer found gets neither row nor figure. "Empty" below counts
        // the rows drawn, not the tasks, and so still shows if all were skipped.
        if (!hero) continue;
        SetPlaceholder(hero, task);
        GetObj(Child("Crew")).As<GatheringWorker>().Show(*hero, liveSkillType);
    }
    Child("Empty").Show(countdowns_.empty());
    // Fills in the new rows at once; otherwise they would lack their times until the next tick of
    // CountDown.
    SetIncomeTimes();
}

void LiveSkillPopup::SetPlaceholder(const std::shared_ptr<HeroInfo>& hero, const GatheringTaskPtr& task) {
    const Widget row = GetObj(Child("HeroWrapper"));
    HeroList::DrawHero(row, hero, task->addition);
    row["Label"].SetText(std::string(EnumUtil::GetName(liveSkillType)));
    // Hero and task are captured by value, so the button still has both after DrawWorkers has
    // returned.
    row["Delete"].OnClick([this, hero, task] { AskToStop(*hero, *task, [this, task] { Rules().Stop({task}); }); });
    countdowns_.push_back({row["Income"], task});
}

void LiveSkillPopup::SetIncomeTimes() const {
    for (const Countdown& countdown : countdowns_) {
        const std::int64_t left = countdown.task->SecondsToIncome();
        const auto interval = static_cast<double>(countdown.task->interval.GetValue());
        // The bar shows the time passed, the text the time left: with an interval of 600 and 150
        // left it stands at 450 of 600 and reads "2分30秒后收益".
        countdown.label.SetText(CountdownText(left)).SetProgress(interval - static_cast<double>(left), interval);
    }
}

Routine LiveSkillPopup::CountDown() {
    while (true) {
        co_await Seconds(1);
        // Only texts and bars change here; rebuilding the rows each second would restart more than
        // a clock needs.
        SetIncomeTimes();
    }
}

void LiveSkillPopup::LiveSkillTaskIncome(const ItemList& items) {
    constexpr float kFirstRise = 60;
    constexpr float kLineHeight = 20;

    UpdateView();
    // The first material of tier 1 serves as the mark of this skill. Income without that type
    // redraws the view but floats no text; if one item has it, all the items are shown.
    const RawMaterialType main = GatheringTables::GetRawMaterials(liveSkillType, 1).front()->type;
    const auto isOurs = [main](const ItemPtr& item) {
        const auto material = item->GetDetail<RawMaterial>();
        return material && material->type == main;
    };
    if (std::ranges::none_of(items, isOurs)) return;

    // Each line starts higher than the last, at 60, 80, 100 and so on, so that they don't cover
    // one another.
    float rise = kFirstRise;
    for (const ItemPtr& item : items) {
        GameManager::gm->ShowText(fmt::format("{}+{}", item->detail->name, item->count), rise);
        rise += kLineHeight;
    }
}

void LiveSkillPopup::ChooseHero() {
    auto& chooser = OpenPopup<HeroList>();
    // HeroList reads the type in its Start, so it has to be in place before that runs.
    chooser.liveSkillType = liveSkillType;
    chooser.submitAction.Subscribe(*this, [this](const std::shared_ptr<HeroInfo>& hero) { Assign(hero); });
}

void LiveSkillPopup::Assign(const std::shared_ptr<HeroInfo>& hero) {
    // An idle hero is sent at once. One busy with another skill or tier is sent only after the
    // player confirms, and one already at this very work is left alone. The lambda doesn't redraw:
    // the direct path calls AfterChange itself, the other gets it from Confirm.
    const auto send = [this, hero] { Report(Rules().ExecTask(*hero, currentLevel_)); };
    const GatheringTaskPtr task = Player::Current().System<LiveSkillTask>().TaskOfHero(hero->id);
    if (!task) {
        send();
        AfterChange();
    } else if (task->liveSkillType != liveSkillType || task->liveSkillLevel != currentLevel_) {
        AskToStop(*hero, *task, send);
    }
}

void LiveSkillPopup::AskToStop(const HeroInfo& hero, const LiveSkillTaskItem& task, std::function<void()> action) {
    Confirm(fmt::format("<color=green>{0}</color>正在{1}中({2}阶)，该操作将中止{1}收益，是否继续？", hero.name,
                        EnumUtil::GetName(task.liveSkillType), task.liveSkillLevel),
            std::move(action));
}

void LiveSkillPopup::AskToStopAll() {
    Confirm(fmt::format("该操作将中止所有{}作业，是否继续？", EnumUtil::GetName(liveSkillType)),
            [this, tasks = Rules().Tasks()] { Rules().Stop(tasks); });
}

void LiveSkillPopup::Confirm(std::string question, std::function<void()> action) {
    // The dialog can outlive this popup, and the actions passed in hold a bare pointer to it. The
    // handle is therefore tested before the action runs, not merely before the redraw.
    const auto submit = [self = Handle<LiveSkillPopup>(*this), action = std::move(action)] {
        if (!self) return;
        action();
        self->AfterChange();
    };
    GameManager::gm->ShowDialog(std::move(question), {.submitAction = submit});
}

void LiveSkillPopup::AfterChange() {
    // The view is brought up to date before the listeners hear of the change.
    UpdateView();
    change.Raise();
}

void LiveSkillPopup::SpeedUp() {
    // Checked before the ad, so that the player doesn't sit through one for a speed-up that would
    // be refused.
    if (!Report(Rules().CanSpeedUp())) return;
    // The reward holds its own copy of the rules and needs nothing from the popup; only the redraw
    // does.
    Player::Current().System<AdSystem>().Exec([rules = Rules()] { rules.SpeedUp(); }, *this, [this] { UpdateView(); });
}

void LiveSkillPopup::Explain() const {
    const auto name = EnumUtil::GetName(liveSkillType);
    // The figures come from the constants in force, turned from seconds by whole division: an
    // interval of 600 would read as 10 minutes.
    ShowHelp(
        fmt::format("1. 通过{0}可产出<color=green>炼器/炼丹</color>材料，并提升{0}等级\n"
                    "2. 当前等级熟练度满了方可解锁下一等级\n"
                    "3. 最多派{1}名弟子同时进行{0}\n"
                    "4. 每<color=green>{2}分钟</color>产生一次收益，离线最多产生<color=green>{3}小时</color>收益\n",
                    name, Gathering::kMaxTaskNum, LiveSkillTask::kIncomeInterval / kMinute,
                    LiveSkillTask::kMaxOfflineInterval / kHour),
        fmt::format("{}说明", name));
}

}  // namespace kelmora
