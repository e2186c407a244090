/*
 * Fills the chooser with a row for each candidate and passes the tapped hero on through
 * submitAction. Rows are drawn once, in Start, from liveSkillType, so whoever opens the popup must
 * set that before then.
 */
#include "screens/economy/gathering/HeroList.h"

#include "game/economy/Gathering.h"
#include "game/foundation/UtilText.h"
#include "screens/shell/theme/Theme.h"
#include "screens/shell/widgets/InventoryItemSlot.h"

namespace kelmora {
namespace {

void DrawState(Widget state, const GatheringTaskPtr& task) {
    state.SetText(task ? fmt::format("{}中({}阶)", EnumUtil::GetName(task->liveSkillType), task->liveSkillLevel)
                       : "空闲中");
    state.SetTextColor(task ? Theme::kPaleGold : Theme::kMist);
}

}  // namespace

void HeroList::DrawHero(Widget row, const std::shared_ptr<HeroInfo>& hero, float addition) {
    row.As<InventoryItemSlot>().SetItem(BuildItem(hero));
    row["Name"].SetText(hero->name).SetTextColor(Theme::QualityColor(hero->quality));
    // A bonus of zero clears the text, which matters for a reused row.
    row["Add"].SetText(addition > 0 ? "产量" + Util::Colored("+" + Util::FormatNum(addition, true), "#00A400") : "");
}

void HeroList::SetHeroList() {
    Player& player = Player::Current();
    const Gathering gathering(player, liveSkillType);
    ShowRows(Child("Wrapper"), gathering.Candidates(), [&](Widget row, const std::shared_ptr<HeroInfo>& hero) {
        DrawHero(row, hero, gathering.AdditionOf(*hero));
        DrawState(row["State"], player.System<LiveSkillTask>().TaskOfHero(hero->id));
        // The slot inside the row gets the same handler, so a tap on either one chooses.
        for (const Widget& button : {row, row["InventoryItem"]}) {
            button.OnClick([this, hero] {
                // Closes first, since a subscriber may open a dialog of its own, as LiveSkillPopup
                // does for a busy hero.
                Dismiss();
                submitAction.Raise(hero);
            });
        }
    });
}

}  // namespace kelmora
