/*
 * Raises the star of one subject in exchange for fairy stones and a material. The common part
 * draws subject, costs and buttons and runs the enhancement, while DrawPreview, given by each kind
 * of popup, sets the present star against the next. An enhancer is made anew for each redraw and
 * each press, so none is kept from before an enhancement.
 */
#include "screens/heroes/ImprovePopup.h"

#include <fmt/format.h>

#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"
#include "game/foundation/UtilText.h"
#include "game/model/Goods.h"
#include "screens/shell/GameManager.h"
#include "screens/shell/theme/Node.h"
#include "screens/shell/theme/Theme.h"
#include "screens/shell/widgets/InventoryItemSlot.h"

namespace kelmora {
namespace {

void DrawCost(Widget box, ItemPtr item, std::int64_t held, int needed) {
    const std::string amount = Util::FormatNum(static_cast<float>(held));
    // The colour compares the exact amount held, not the shortened text: 4 held of 5 needed is
    // red, 5 is green.
    box["Num"].SetText(fmt::format("{}/{}", Util::Colored(amount, held < needed ? "red" : "#00A400"), needed));
    box["Label"].SetText(item->detail->name);

    auto& slot = box.As<InventoryItemSlot>();
    slot.showTips = true;
    // The move comes last, because the label above still reads the item.
    slot.SetItem(std::move(item));
}

}  // namespace

void ImprovePopup::Start() {
    Child("SubmitBtn").OnClick([this] { HandleEnhancement(1); });
    // The number of times is worked out at the press, not taken from the button's text.
    Child("BatchBtn").OnClick([this] { HandleEnhancement(MakeEnhancer().GetMaxTimes()); });
    UpdateView();
}

void ImprovePopup::UpdateView() {
    const auto subject = Subject();
    Child("Name").SetText(subject->name).SetTextColor(Theme::QualityColor(subject->quality));
    Child("Subject").As<InventoryItemSlot>().SetItem(BuildItem(subject));
    DrawPreview();

    const Enhancer enhancer = MakeEnhancer();
    const ItemPtr material = enhancer.Material();
    DrawCost(Child("ResultBox/FairyStone"), BuildItem(FairyStone()), Player::Current().myAsset.GetFairyStone(),
             Enhancer::kFairyStonesPerStep);
    // The box is found by the material's id, so the layout must have one of that name. Both costs
    // shown are those of a single step, even when a batch is on offer.
    DrawCost(Child("ResultBox")[material->id], material, material->count, Enhancer::kMaterialPerStep);

    const int batch = enhancer.GetMaxTimes();
    // For a single step the submit button is enough, so the batch button shows from 2 upwards.
    Child("BatchBtn").Show(batch > 1).SetText(fmt::format("强化<color=#00A400>{}</color>次", batch));
}

void ImprovePopup::HandleEnhancement(int times) {
    // A failed enhancement ends here: no redraw, strike or sound.
    if (!Report(MakeEnhancer().Enhance(times))) return;
    UpdateView();
    Child("Altar").As<Animator>().Play("Strike");
    PlayEffect("SoundEffect/Enhance");
    GameManager::gm->ShowText("强化成功");
}

void EnhancementPopup::DrawPreview() {
    RemoveAllObj(Child("Wrapper"));
    const int star = equipment->star;
    AddRow("强化等级", fmt::format("+{}", star), fmt::format("+{}", star + 1));
    for (const AttrMember& member : kAttrMembers) InitAttrItem(member);
}

void EnhancementPopup::InitAttrItem(const AttrMember& member) {
    const float value = equipment->attr[member];
    // A stat that the piece does not have gets no row.
    if (value == 0) return;

    // Base stats grow with the star and are cut, not rounded: 12.7 shows as 12. Other stats give
    // the same text for both stars, which AddRow then draws as unchanged.
    const auto at = [&](int star) {
        return member.IsBase() ? fmt::format("{:.0f}", std::trunc(value + Equipment::Enhancement(value, star)))
                               : member.Format(value);
    };
    AddRow(member.label, at(equipment->star), at(equipment->star + 1));
}

void EnhancementPopup::AddRow(std::string_view key, std::string val, std::string newVal) {
    const Widget row = GetObj(Child("Wrapper"));
    // Both texts are compared before either is moved away, so this line has to stay ahead of the
    // next.
    row["NewVal"].SetTextColor(newVal == val ? Theme::kMist : Theme::kGreen).SetText(std::move(newVal));
    row["Val"].SetText(std::move(val));
    row["Key"].SetText(std::string(key));
}

void BookUpgradePopup::DrawPreview() {
    const auto draw = [this](std::string_view column, const Skill& shown) {
        Child("Star")[column].SetText(fmt::format("强化 +{}", shown.star));
        Child("Values")[column].SetText(shown.GetDesc());
    };
    // The star is raised on a copy, so the preview leaves the real skill as it is.
    const auto next = ShallowCopy(*skill);
    next->star += 1;
    draw("Current", *skill);
    draw("Next", *next);

    constexpr float kScrollMargins = 4;  // of the scrolling frame, above and below
    float tallest = 0;
    // Runs after both columns have their text, as it measures them at their own widths. The taller
    // one sets the frame: heights of 90 and 120 give 124, unless kTallestDescriptions is less.
    for (Object& column : Child("Values")->Children())
        tallest = std::max(tallest, column.GetComponent<Text>()->PreferredSize(column.Size().x).y);
    Node(Child("ValuesView")).Sized(0, std::min(tallest + kScrollMargins, kTallestDescriptions));
}

}  // namespace kelmora
