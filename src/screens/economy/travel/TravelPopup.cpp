/*
 * Runs the travel board: it draws a row for each trip, counts the remaining time down and passes
 * the buttons on to the travel rules. UpdateView redraws everything and collects the labels that
 * CountDown rewrites each second. Sending, collecting and ending trips all finish with such a
 * redraw, so the rows, the counters and the buttons follow the same task list.
 */
#include "screens/economy/travel/TravelPopup.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/foundation/UtilText.h"
#include "game/online/AdSystem.h"
#include "screens/heroes/HeroPopup.h"
#include "screens/shell/GameManager.h"
#include "screens/shell/theme/Skins.h"
#include "screens/shell/widgets/InventoryItemSlot.h"

namespace kelmora {
namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::string_view kEnded = "<color=#00A400>游历结束了</color>";

constexpr const char* kHelp =
    "1. 每次最多派<color=green>5</color>个弟子同时游历\n"
    "2. 游历可获得修为、灵石、进阶丹(机率)、体力丹(机率)等奖励\n"
    "3. 每天游历上限为<color=green>25</color>次\n";

// The completed flag decides before the clock does. With 125 seconds left the text gives 2 minutes
// 5 seconds; exactly 60 is still written as seconds, since minutes begin above kMinute.
std::string IncomeText(const TravelTask& task) {
    if (task.completeFlag) return std::string(kEnded);
    const std::int64_t left = task.SecondsLeft();
    if (left > kMinute) return fmt::format("游历中 {}分{}秒", left / kMinute, left % kMinute);
    return fmt::format("游历中 {}秒", left);
}

bool IsRunning(const std::shared_ptr<TravelTask>& task) {
    return task->SecondsLeft() > 0;
}

}  // namespace

void TravelPopup::Start() {
    // This has to come first, because UpdateView and the button handlers reach through travel_.
    travel_.emplace(Player::Current());
    Child("HelpBtn").OnClick([] { ShowHelp(kHelp, "游历说明"); });
    Child("ReceiveBtn").OnClick([this] { HandleReceive(); });
    Child("AddHero").OnClick([this] { ChooseHeroes(); });
    Child("AdBtn").OnClick([this] { EndAllByAd(); });
    UpdateView();
    StartRoutine(CountDown());
}

void TravelPopup::UpdateView() {
    const TravelTasks tasks = travel_->Tasks();
    // DrawTask adds an entry for each row, so the old ones must go first or the countdown would
    // keep writing to labels of the previous drawing.
    countdowns_.clear();
    ShowRows(Child("Wrapper"), tasks, [this](Widget row, const auto& task) { DrawTask(row, task); });
    Child("Empty").Show(tasks.empty());

    Child("AddHero").SetText(fmt::format("选择弟子({}/{})", tasks.size(), Travel::kMaxNum));
    const int left = Travel::GetRefreshData().TimesLeft();
    Child("SupTime").SetText(fmt::format("今日剩余游历次数：{}", Util::Colored(std::to_string(left), "green")));
    // The ad button goes by the clock and the receive button by the completed flag, so both can be
    // offered at once when some trips have ended and others still run.
    Child("AdBtn").Show(std::ranges::any_of(tasks, IsRunning));
    const bool ended = std::ranges::any_of(tasks, &TravelTask::completeFlag);
    Child("ReceiveBtn").As<ButtonSkin>().SetLook(ended ? Theme::kGoldButton : Theme::kJadeButton);
    Child("ReceiveBtn/RedPoint").Show(ended);
}

void TravelPopup::DrawTask(Widget row, const std::shared_ptr<TravelTask>& task) {
    const auto hero = Player::Current().myHero.Find(task->heroId);
    row["InventoryItem"].As<InventoryItemSlot>().SetItem(BuildItem(hero));
    row["Name"].SetText(hero->name);
    ShowItems(row["Award"], task->awardList);
    countdowns_.push_back({row["Income"], task});
    row["Income"].SetText(IncomeText(*task));
}

void TravelPopup::SetIncomeTimes() const {
    for (const Countdown& countdown : countdowns_) countdown.label.SetText(IncomeText(*countdown.task));
}

// An ordinary second only rewrites the time labels. The full redraw is kept for the moment a trip
// falls due, as its end also changes the buttons.
Routine TravelPopup::CountDown() {
    while (true) {
        co_await Seconds(1);
        // Until the server has confirmed the time, no trip ends and the rows keep their text.
        if (!Player::Current().IsTimeConfirmed()) continue;
        // Trips already marked complete are left out; they would otherwise cause a redraw every
        // second until collected.
        const bool ending = std::ranges::any_of(countdowns_, [](const Countdown& countdown) {
            return !countdown.task->completeFlag && countdown.task->IsDue();
        });
        if (!ending) {
            SetIncomeTimes();
            continue;
        }
        travel_->EndDue();
        UpdateView();
    }
}

void TravelPopup::ChooseHeroes() {
    const Outcome<int> places = travel_->FreePlaces();
    // The number of places is read only after Report has let the outcome through.
    if (!Report(places)) return;

    auto& chooser = OpenPopup<HeroPopup>();
    chooser.maxNum = *places;
    chooser.filter = [travel = &*travel_](const HeroPopup::Hero& hero) { return !travel->IsAway(hero->id); };
    chooser.sort = [](const HeroPopup::Hero& one, const HeroPopup::Hero& other) {
        return one->GetPower() > other->GetPower();
    };
    chooser.submitAction = [this, &chooser](const std::vector<HeroPopup::Hero>& chosen) {
        // The chooser closes and the board is redrawn whatever Report answers here.
        Report(travel_->Send(chosen));
        chooser.Dismiss();
        UpdateView();
    };
}

void TravelPopup::HandleReceive() {
    const Outcome<ItemList> awards = travel_->Collect();
    if (!Report(awards)) return;
    UpdateView();
    GameManager::gm->ShowAward(*awards);
}

void TravelPopup::EndAllByAd() {
    // The first callback captures nothing and ends the trips through a Travel of its own; only the
    // second one touches this view.
    Player::Current().System<AdSystem>().Exec([] { Travel(Player::Current()).EndAll(); }, *this,
                                              [this] { UpdateView(); });
}

}  // namespace kelmora
