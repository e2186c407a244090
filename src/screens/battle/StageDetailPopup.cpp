/*
 * Shows the enemies, their total power and the awards from the public fields. The opener sets
 * these on the popup that OpenPopup returns, so they must be filled in before Start runs.
 */
#include "screens/battle/StageDetailPopup.h"

#include "game/foundation/UtilText.h"
#include "screens/battle/BattleEntry.h"
#include "screens/heroes/HeroDetailPopup.h"
#include "screens/shell/avatar/AvatarController.h"
#include "screens/shell/widgets/InventoryItemSlot.h"

namespace kelmora {

void StageDetailPopup::Start() {
    Child("Title").SetText(title);
    Child("Scenery").SetSprite(scenery);

    std::int64_t power = 0;
    // Drawing the rows also adds up the power, so the total is complete only after this call. Each
    // hero is dereferenced, which is why the list may hold no empty slot.
    ShowRows(Child("BattleArray"), heroList, [&power](Widget row, const std::shared_ptr<HeroInfo>& hero) {
        power += hero->Power();
        auto& figure = row["Enemy"].As<AvatarController>();
        figure.SetAvatar(hero->avatar);
        figure.HoldWeapon(hero->type);
        figure.SetFacing(Facing::Left);
        row.As<InventoryItemSlot>().SetItem(BuildItem(hero));
        // The handler holds a shared pointer, which keeps the hero alive as long as the row can be
        // clicked.
        row.OnClick([hero] { OpenPopup<HeroDetailPopup>().heroInfo = hero; });
    });
    Child("Power/Val").SetText(Util::FormatNum(static_cast<float>(power)));

    ShowItems(Child("ResultBox"), awardList);
    Child("SubmitBtn").OnClick([this] { EnterLadder(ladder); });
}

}  // namespace kelmora
