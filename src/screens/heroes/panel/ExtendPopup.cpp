/*
 * Runs an inheritance between the hero given by the opener and a target picked in HeroPopup.
 * UpdateView draws both heroes and the price, and a new pick brings control back to it. Confirm
 * checks the pair and asks the player, and HandleExtend then carries it out and calls success if
 * that worked.
 */
#include "screens/heroes/panel/ExtendPopup.h"

#include "game/heroes/HeroRenewal.h"
#include "game/model/Goods.h"
#include "screens/heroes/HeroPopup.h"
#include "screens/heroes/panel/GrowthText.h"
#include "screens/shell/GameManager.h"
#include "screens/shell/widgets/InventoryItemSlot.h"

namespace kelmora {
namespace {

void DrawHero(Widget slot, const std::shared_ptr<HeroInfo>& hero) {
    slot.As<InventoryItemSlot>().SetItem(BuildItem(hero));
    slot["Name"].SetText(hero->GetHeroName());
}

}  // namespace

void ExtendPopup::Start() {
    Child("Target").OnClick([this] { ChooseTarget(); });
    Child("SubmitExtend").OnClick([this] { Confirm(); });
    UpdateView();
}

void ExtendPopup::UpdateView() const {
    DrawHero(Child("Origial"), origial);
    // Until a target is chosen, its seat keeps the caption and the plus sign from the layout.
    if (target_) DrawHero(Child("Target"), target_);
    Child("Plus").Show(!target_);

    auto& stone = Child("Expend").As<InventoryItemSlot>();
    stone.showTips = true;
    stone.SetItem(BuildItem(ExtendStone()));
    Child("ExpendNum")
        .SetText(StockText(Player::Current().myInventory.Count<ExtendStone>(), HeroRenewal::kExtendStoneNum));
}

void ExtendPopup::ChooseTarget() {
    auto& chooser = OpenPopup<HeroPopup>();
    chooser.filter = [source = origial](const HeroPopup::Hero& hero) {
        return HeroRenewal::CanInherit(*source, *hero);
    };
    chooser.submitAction = [this, &chooser](const std::vector<HeroPopup::Hero>& chosen) {
        // An empty choice leaves the chooser open and the earlier target in place. Dismiss comes
        // last because this function belongs to the chooser it closes.
        if (chosen.empty()) return;
        target_ = chosen.front();
        UpdateView();
        chooser.Dismiss();
    };
}

void ExtendPopup::Confirm() {
    // The target goes in as a pointer because it is null until one is chosen, whereas HandleExtend
    // dereferences it.
    if (!Report(HeroRenewal::ValidExtend(Player::Current(), *origial, target_.get()))) return;
    GameManager::gm->ShowDialog("确定要继承吗？", {.submitAction = [this] { HandleExtend(); }});
}

void ExtendPopup::HandleExtend() {
    if (Report(HeroRenewal::Extend(Player::Current(), *origial, *target_))) success();
}

}  // namespace kelmora
