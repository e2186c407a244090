/*
 * Keeps the quest ribbon in step with the player's quest chain. A timed routine and each press
 * check the chain and redraw; the press then either points to the task or claims the award. chain_
 * is empty until Start fills it, so CheckQuest tests it first.
 */
#include "screens/goals/QuestSystem.h"

#include "game/foundation/UtilText.h"
#include "screens/shell/GuideHandler.h"
#include "screens/shell/widgets/InventoryItemSlot.h"

namespace kelmora {
namespace {

constexpr std::string_view kButton = "CurrentQuest";
// Must match the award places "0" and "1" that the layout adds.
constexpr int kAwardsShown = 2;

void Guide(std::vector<std::string> names) {
    if (GuideHandler* const handler = GuideHandler::Find()) handler->Mask(std::move(names));
}

}  // namespace

void QuestSystem::Start() {
    StartRoutine(StartCheckQuest());
    chain_.emplace(Player::Current());
    CheckQuest();
    // A quest finished while the player was elsewhere is pointed out at once.
    if (chain_->CurrentQuest().completeFlag()) Guide({"Home", std::string(kButton)});
    Child(kButton).OnClick([this] { HandleClick(); });
}

Routine QuestSystem::StartCheckQuest() {
    for (;;) {
        // The wait comes first, as Start makes the first check itself.
        co_await Seconds(kCheckSeconds);
        CheckQuest();
    }
}

void QuestSystem::CheckQuest() {
    if (!chain_) return;
    chain_->CheckQuest();
    UpdateView();
}

void QuestSystem::UpdateView() {
    const QuestItem& quest = chain_->CurrentQuest();
    const Widget ribbon = Child(kButton);
    ribbon["Text"].SetText(quest.GetText());
    ribbon["Go/Text"].SetText(quest.completeFlag() ? "领取" : "前往");
    for (int place = 0; place < kAwardsShown; ++place) {
        const Widget award = ribbon[fmt::format("Awards/{}", place)];
        const bool shown = place < std::ssize(quest.awardList);
        award.Show(shown);
        // A hidden place has no entry in awardList, so reading on would go past its end. With one
        // award, place 0 is drawn and place 1 skipped.
        if (!shown) continue;
        const InventoryItem& item = *quest.awardList[place];
        award["Icon"].SetSprite(KnownSprite(item.detail->icon));
        award["Val"].SetText(Util::FormatNum(static_cast<float>(item.count)));
    }
}

void QuestSystem::HandleClick() {
    // The last check may be up to two seconds old, so the press checks again before it decides.
    CheckQuest();
    if (!chain_->CurrentQuest().completeFlag()) return Guide(chain_->CurrentQuest().targetNames);

    const auto paid = chain_->CompleteQuest();
    if (!paid) return;
    Player::Current().notices.ShowAward(*paid);
    UpdateView();
}

}  // namespace kelmora
