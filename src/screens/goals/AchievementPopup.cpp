/*
 * Shows the achievements of the chosen category and pays out their awards. Choosing a tab or
 * claiming a reward leads back to UpdateView, which fetches the whole list again, draws the rows
 * of one category and sets the red dots of all the tabs.
 */
#include "screens/goals/AchievementPopup.h"

#include <fmt/format.h>

#include "game/foundation/UtilText.h"
#include "screens/shell/RedPointSystem.h"
#include "screens/shell/theme/Skins.h"

namespace kelmora {

void AchievementPopup::Start() {
    for (int tab = 0; tab < kCategories; ++tab) {
        Child("Category")[std::to_string(tab)].OnClick([this, tab] {
            category = tab;
            UpdateView();
        });
    }
    UpdateView();
}

void AchievementPopup::UpdateView() {
    const std::vector<AchievementInfo> all = AchievementSystem::GetAchievementList(Player::Current());
    std::vector<AchievementInfo> shown;
    std::ranges::copy_if(all, std::back_inserter(shown),
                         [this](const auto& info) { return info.category == category; });
    // The partition is stable, so both groups keep their order: if the second and fourth of four
    // rows are claimable, the result is 2, 4, 1, 3.
    std::stable_partition(shown.begin(), shown.end(), [](const auto& info) { return info.IsClaimable(); });
    ShowRows(Child("AchievementList"), shown, [this](Widget row, const AchievementInfo& info) { DrawRow(row, info); });

    const Widget tabs = Child("Category");
    tabs[std::to_string(category)].SelectAlone();
    for (int tab = 0; tab < kCategories; ++tab) {
        // The dots are worked out from the full list, so a tab that is not open can also show a
        // waiting reward.
        const bool waiting = std::ranges::any_of(
            all, [tab](const AchievementInfo& info) { return info.category == tab && info.IsClaimable(); });
        tabs[fmt::format("{}/RedPoint", tab)].Show(waiting);
    }
}

void AchievementPopup::DrawRow(Widget row, const AchievementInfo& achievement) {
    row["Title"].SetText(achievement.GetTitle());
    row["Desc"].SetText(achievement.GetDesc());
    ShowItems(row["Award"], achievement.awardList);

    // A rank fills the bar as it falls towards the target.
    const float current = achievement.currentValue;
    const float target = achievement.targetValue();
    // For a rank the two values change places: rank 40 with target 10 fills 10 of 40, a quarter,
    // and rank 10 fills it all. The text keeps the current value in front.
    row["Bar"]
        .SetProgress(achievement.ascFlag ? target : current, achievement.ascFlag ? current : target)["Text"]
        .SetText(fmt::format("{}/{}", Util::FormatNum(current), Util::FormatNum(target)));

    const bool claimable = achievement.IsClaimable();
    const Widget button = row["ReceiveBtn"];
    button->Require<ButtonSkin>().SetLook(claimable ? Theme::kGoldButton : Theme::kJadeButton);
    // Greyed while there is nothing to claim, so that only a waiting reward looks pressable.
    button.SetText(claimable ? "领取" : (achievement.receiveFlag ? "已领取" : "未完成")).SetEnabled(claimable);
    // The handler keeps its own copy, since the list behind the reference ends with UpdateView.
    button.OnClick([this, achievement] { Claim(achievement); });
}

void AchievementPopup::Claim(AchievementInfo achievement) {
    // Nothing is granted unless Receive accepts the claim.
    if (!AchievementSystem::Receive(achievement)) return;
    Player::Current().Grant(achievement.awardList);
    UpdateView();
    Player::Current().System<RedPointSystem>().Check(RedPointType::Achievement);
}

}  // namespace kelmora
