/*
 * Shows what the next star costs and gives, and carries out the step when the button is pressed.
 * Draw shows one of three states: not red, red with all stars, or red with stars left, and the
 * details are filled in for the last alone. A successful press redraws the panel first, then plays
 * the celebration and opens the result.
 */
#include "game/model/HeroStarInfo.h"
#include "screens/heroes/panel/GrowthResult.h"
#include "screens/heroes/panel/GrowthText.h"
#include "screens/heroes/panel/HeroSections.h"
#include "screens/heroes/panel/HeroStage.h"
#include "screens/shell/widgets/InventoryItemSlot.h"

namespace kelmora {

void StarTab::Start() {
    Child("StarBtn").OnClick([this] { HandleStar(); });
}

void StarTab::Draw() {
    const HeroGrowth growth = Growth();
    Child("Not").Show(!growth.IsRed());
    Child("MaxStar").Show(growth.IsRed() && growth.HasAllStars());
    // Returning here keeps a hero with all stars from reaching the code below, which asks for the
    // name and bonuses of star + 1.
    if (!Child("Wrapper").Show(growth.IsRed() && !growth.HasAllStars()).IsShown()) return;

    Child("CurrentStar").SetText(Hero().GetHeroName());
    Child("NextStar").SetText(Hero().GetHeroName(Hero().star + 1));
    DrawBonuses();
    ShowRows(Child("HeroBox"), growth.GetStarCost(), [](Widget row, const ItemPtr& price) {
        auto& slot = row.As<InventoryItemSlot>();
        slot.showTips = true;
        slot.SetItem(price);
        row["Name"].SetText(price->detail->name);
        row["Num"].SetText(StockText(Player::Current().myInventory.Count(price->id), price->count));
    });
}

void StarTab::DrawBonuses() {
    ShowRows(Child("Attrs"), StarBonuses(Hero().type, Hero().star + 1), [](Widget row, const StarBonus& bonus) {
        row["Key"].SetText(std::string(AttrUtil::FindMember(bonus.stateType)->label));
        row["Val"].SetText("+" + Util::FormatNum(bonus.value, true));
    });
}

void StarTab::HandleStar() const {
    const Outcome<AttrChange> change = Growth().AddStar();
    // A refused outcome ends here, so *change is read only when it holds a value.
    if (!Report(change)) return;
    Panel().UpdateView();
    Panel().Stage().Celebrate(HeroStage::Triumph::Great, {});
    GrowthResult::Show("进阶成功", Hero(), *change);
}

}  // namespace kelmora
