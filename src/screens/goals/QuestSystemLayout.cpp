/*
 * Lays out the ribbon that QuestSystem fills by name.
 */
#include "engine/ui/Button.h"
#include "screens/goals/QuestSystem.h"
#include "screens/shell/theme/Node.h"

namespace kelmora {

void QuestSystem::AddTo(Node home) {
    // The component goes on the home view, not on the ribbon, which it then finds as a child by
    // name.
    home.With<QuestSystem>();
    const Node ribbon = home.Picture("CurrentQuest", "UI/quest_ribbon").At(6, 586).Clickable();
    ribbon.As<Button>().pressedScale = 0.98f;

    ribbon.Label("Text", {}, Theme::kBody.Sized(14)).At(40, 8, 170, 20);
    ribbon.Label("AwardTitle", "奖励", Theme::kHint.Sized(12)).At(40, 29, 26, 16);
    const Node awards = ribbon.Group("Awards").At(66, 27, 140, 20).AsRow(8, Gravity::kLeft);
    // The names are the indexes that UpdateView puts into "Awards/{}"; a further place also needs
    // a larger kAwardsShown.
    for (const char* place : {"0", "1"}) awards.Amount(place, {}, Theme::kSmall.Sized(12)).Sized(62, 20);

    const Node seal = ribbon.Picture("Seal", "UI/seal").At(8, 10, 20, 32);
    seal.Paragraph("Text", "任\n务", Theme::kSmall.Sized(12).In(Color::Hex(0xFFF3DC)).Centered()).Fill({0, 2, 0, 0});

    const Node go = ribbon.Picture("Go", "UI/btn_gold").Sized(54, 28).CenterAt(220, 26);
    go.Label("Text", "前往", Theme::kBody.Sized(14).In(Theme::kBrown).Centered()).Fill({4, 1, 4, 3});
}

}  // namespace kelmora
